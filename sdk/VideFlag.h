#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sdk {

// The kind of a rewarded video: sent to the native SDK as its number and answered back as that number's text.
enum class VideFlag : std::int32_t { Flag1 = 0, Flag2 = 1, Flag3 = 2 };

// A flag read from its name ("Flag2") or its number ("1"); none for anything else.
std::optional<VideFlag> ParseVideFlag(std::string_view text);

}  // namespace sdk
