#pragma once

#include <cstdint>
#include <string>

namespace ui {

// The languages; each has a column of the same name in the language tables.
enum class ELangType : std::int32_t {
    ZH_CN = 0,  // simplified Chinese
    ZH_TW = 1,  // traditional Chinese
    EN = 2,
    JA = 3,
    KO = 4,
    RU = 5,
    SP = 6,
    Fr = 7,
    Po = 8,
    Ge = 9,
    AR = 10,
    It = 11,
    Ma = 12,
    Vi = 13,
    In = 14,
    Th = 15,
};

inline constexpr int kLangTypeCount = 16;

// A set of languages: the bit of language t is 1 << t; -1 holds them all.
enum class LocalELangLibrary : std::int32_t {
    ZH_CN = 1,
    ZH_TW = 2,
    EN = 4,
    JA = 8,
    KO = 16,
    RU = 32,
    SP = 64,
    Fr = 128,
    Po = 256,
    Ge = 512,
    AR = 1024,
    It = 2048,
    Ma = 4096,
    Vi = 8192,
    In = 16384,
    Th = 32768,
};

constexpr bool IsLangType(int value) {
    return value >= 0 && value < kLangTypeCount;
}

constexpr LocalELangLibrary LangBit(ELangType type) {
    return static_cast<LocalELangLibrary>(1 << static_cast<int>(type));
}

// A value outside the sixteen languages is in no library.
constexpr bool LibraryContains(LocalELangLibrary library, ELangType type) {
    if (!IsLangType(static_cast<int>(type))) return false;
    return (static_cast<std::int32_t>(library) & static_cast<std::int32_t>(LangBit(type))) != 0;
}

// The member's name ("ZH_CN", "Th"), or the number for a value that names no member, as logs write them.
std::string LangTypeName(ELangType type);
std::string LibraryName(LocalELangLibrary library);

}  // namespace ui
