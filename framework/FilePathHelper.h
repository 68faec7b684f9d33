#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framework {

// Takes file names and extensions apart with fixed patterns; an empty input or no hit answers absent.
class FilePathHelper {
public:
    // The extension of the last path component, without the dot.
    static std::optional<std::string> GetExName(std::string_view path);
    // The last path component.
    static std::optional<std::string> GetFileName(std::string_view path);
    // The last backslash-separated component, when it has no dot.
    static std::optional<std::string> GetPackName(std::string_view path);
    // A backslash-separated component's name before its dot.
    static std::optional<std::string> GetTableName(std::string_view path);
    // The first run of characters other than "." that a "." follows; the input when there is none.
    static std::string RemoveExName(std::string_view path);

    // Whether a text outside the system's control (a game name, a user id) may become one folder or file
    // name: not empty, not "." or "..", and free of "/", "\" and NUL.
    static bool IsPlainPathComponent(std::string_view name);
};

}  // namespace framework
