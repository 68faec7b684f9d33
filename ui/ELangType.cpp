/*
 * Turns language values into their names for logs, with the plain number as fallback.
 */
#include "ui/ELangType.h"

#include <array>

namespace ui {
namespace {

// Ordered by ELangType value, which is also the bit position in a library.
constexpr std::array<const char*, kLangTypeCount> kNames = {
    "ZH_CN", "ZH_TW", "EN", "JA", "KO", "RU", "SP", "Fr", "Po", "Ge", "AR", "It", "Ma", "Vi", "In", "Th"};

}  // namespace

std::string LangTypeName(ELangType type) {
    const int value = static_cast<int>(type);
    return IsLangType(value) ? kNames[value] : std::to_string(value);
}

std::string LibraryName(LocalELangLibrary library) {
    const auto bits = static_cast<std::uint32_t>(library);
    // Only a single bit has a name: 4 is 1 << 2 and gives "EN", while 3 gives "3" and -1 gives
    // "-1".
    for (int t = 0; t < kLangTypeCount; ++t)
        if (bits == (1u << t)) return kNames[t];
    return std::to_string(static_cast<std::int32_t>(library));
}

}  // namespace ui
