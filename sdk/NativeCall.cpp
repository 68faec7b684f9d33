/*
 * Builds the log line of one native call from its name, arguments and result.
 */
#include "sdk/NativeCall.h"

namespace sdk {

std::string NativeCall::Line(std::string_view method, std::span<const std::string_view> names,
                             std::span<const std::string> values, const std::optional<std::string>& result) {
    std::string arguments;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        arguments += names[i];
        arguments += '[';
        arguments += values[i];
        arguments += ']';
    }
    std::string line = "调用安卓" + std::string(method);
    // Only an absent result takes the short form; an empty one still prints its brackets, as
    // "返回值为：[]".
    if (!result) return line + ": " + arguments;
    line += arguments.empty() ? "::  " : ":: " + arguments + " ";
    return line + "返回值为：[" + *result + "]";
}

}  // namespace sdk
