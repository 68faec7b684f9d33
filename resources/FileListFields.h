#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// The pieces the file-list readers share: lines split at "|", and numbers read the way the lists were
// always written and read: decimal, with surrounding white space (a stray carriage return at a line end
// among it) and a sign allowed.
class FileListFields {
public:
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // None when the text is no decimal integer of that range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::uint64_t> ParseSize(std::string_view text);

    // A name that can only ever name a file inside the list's own folder: not empty, not "." or "..", no
    // folder separator and no control character.
    static bool IsPlainFileName(std::string_view name);
};

}  // namespace resources
