#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text helpers that know only ASCII, for names, keys and the lines of files: letters in other scripts pass
// through unchanged.
inline constexpr std::string_view kAsciiBlanks = " \t\n\v\f\r";

std::string LowerAscii(std::string_view text);
// The text without the given characters at either end (by default the ASCII blanks).
std::string_view TrimAscii(std::string_view text, std::string_view characters = kAsciiBlanks);

}  // namespace platform
