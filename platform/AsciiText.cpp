/*
 * Lowers and trims text byte by byte without consulting the locale; bytes of multi-byte UTF-8
 * characters lie outside A to Z and stay as they are.
 */
#include "platform/AsciiText.h"

namespace platform {

std::string LowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// Returns a view into the caller's text, which must outlive it. For "  a b " first is 2 and the
// last kept index 4, so the length is 3: "a b".
std::string_view TrimAscii(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

}  // namespace platform
