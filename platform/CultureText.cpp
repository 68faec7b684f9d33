/*
 * Compares in two passes: case-folded bytes, then length, and raw bytes just to break a tie, so
 * "apple" < "Apple" < "apples".
 */
#include "platform/CultureText.h"

namespace platform {
namespace {

unsigned char Folded(char c) {
    // Going through unsigned char keeps bytes above 127 after the ASCII ones instead of making
    // them negative.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

int CompareCultureText(std::string_view a, std::string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i)
        if (Folded(a[i]) != Folded(b[i])) return Sign(Folded(a[i]) - Folded(b[i]));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters: lower case first.
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return Sign(static_cast<unsigned char>(b[i]) - static_cast<unsigned char>(a[i]));
    return 0;
}

}  // namespace platform
