/*
 * Parses all three number types through one template over std::from_chars, which ignores the
 * locale.
 */
#include "framework/InvariantNumber.h"

#include "platform/AsciiText.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace framework {
namespace {

// Quotes the text as the caller passed it, before trimming.
[[noreturn]] void Fail(std::string_view text) {
    throw std::invalid_argument("not a number: '" + std::string(text) + "'");
}

template <class T>
T Parse(std::string_view original) {
    std::string_view text = platform::TrimAscii(original);
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12x" yields 12 but stops at the x, and "1.5" as an integer
    // stops at the point, so both fail.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) Fail(original);
    return value;
}

}  // namespace

std::int32_t InvariantNumber::ParseInt32(std::string_view text) {
    return Parse<std::int32_t>(text);
}
std::int64_t InvariantNumber::ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}
double InvariantNumber::ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace framework
