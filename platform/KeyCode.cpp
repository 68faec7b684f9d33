/*
 * Translates between key codes and their names with two tables, one of single names and one of
 * runs whose names are worked out from an offset. KeyCodeFromName compares against the names
 * KeyCodeName produces for the runs, so the two directions cannot drift apart. Names are matched
 * in any case, but always given out in the spelling of the tables.
 */
#include "platform/KeyCode.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

struct Named {
    KeyCode key;
    const char* name;
};

constexpr std::array kSingleNames{
    Named{KeyCode::Backspace, "Backspace"},
    Named{KeyCode::Tab, "Tab"},
    Named{KeyCode::Return, "Return"},
    Named{KeyCode::Pause, "Pause"},
    Named{KeyCode::Escape, "Escape"},
    Named{KeyCode::Space, "Space"},
    Named{KeyCode::Quote, "Quote"},
    Named{KeyCode::Comma, "Comma"},
    Named{KeyCode::Minus, "Minus"},
    Named{KeyCode::Period, "Period"},
    Named{KeyCode::Slash, "Slash"},
    Named{KeyCode::Semicolon, "Semicolon"},
    Named{KeyCode::Equals, "Equals"},
    Named{KeyCode::LeftBracket, "LeftBracket"},
    Named{KeyCode::Backslash, "Backslash"},
    Named{KeyCode::RightBracket, "RightBracket"},
    Named{KeyCode::BackQuote, "BackQuote"},
    Named{KeyCode::Delete, "Delete"},
    Named{KeyCode::KeypadPeriod, "KeypadPeriod"},
    Named{KeyCode::KeypadDivide, "KeypadDivide"},
    Named{KeyCode::KeypadMultiply, "KeypadMultiply"},
    Named{KeyCode::KeypadMinus, "KeypadMinus"},
    Named{KeyCode::KeypadPlus, "KeypadPlus"},
    Named{KeyCode::KeypadEnter, "KeypadEnter"},
    Named{KeyCode::KeypadEquals, "KeypadEquals"},
    Named{KeyCode::UpArrow, "UpArrow"},
    Named{KeyCode::DownArrow, "DownArrow"},
    Named{KeyCode::RightArrow, "RightArrow"},
    Named{KeyCode::LeftArrow, "LeftArrow"},
    Named{KeyCode::Insert, "Insert"},
    Named{KeyCode::Home, "Home"},
    Named{KeyCode::End, "End"},
    Named{KeyCode::PageUp, "PageUp"},
    Named{KeyCode::PageDown, "PageDown"},
    Named{KeyCode::Numlock, "Numlock"},
    Named{KeyCode::CapsLock, "CapsLock"},
    Named{KeyCode::ScrollLock, "ScrollLock"},
    Named{KeyCode::RightShift, "RightShift"},
    Named{KeyCode::LeftShift, "LeftShift"},
    Named{KeyCode::RightControl, "RightControl"},
    Named{KeyCode::LeftControl, "LeftControl"},
    Named{KeyCode::RightAlt, "RightAlt"},
    Named{KeyCode::LeftAlt, "LeftAlt"},
    Named{KeyCode::Menu, "Menu"},
};

// Runs of consecutive codes named by a prefix and a counter ("Alpha" 0-9, "F" 1-15) or by a letter.
struct Run {
    KeyCode first;
    // The codes from first to first + count - 1 have to be consecutive in KeyCode, because both
    // lookups reach them by adding to first.
    int count;
    const char* prefix;
    int firstNumber;  // -1: the run is named by letters A, B, ...
};

// A count is a number of keys, not the last number: F1 with 15 covers F1 to F15, Mouse0 with 7
// covers Mouse0 to Mouse6.
constexpr std::array kRuns{
    Run{KeyCode::Alpha0, 10, "Alpha", 0},   Run{KeyCode::A, 26, "", -1},
    Run{KeyCode::Keypad0, 10, "Keypad", 0}, Run{KeyCode::F1, 15, "F", 1},
    Run{KeyCode::Mouse0, 7, "Mouse", 0},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can have; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

// A code found in neither table gives an empty string.
std::string KeyCodeName(KeyCode key) {
    for (const auto& n : kSingleNames)
        if (n.key == key) return n.name;
    const int code = static_cast<int>(key);
    for (const auto& run : kRuns) {
        const int offset = code - static_cast<int>(run.first);
        // For F5 the offset from F1 is 4, within the 15 of that run, and the name becomes "F" and
        // 1 + 4. For C the offset from A is 2, which gives the letter 'A' + 2.
        if (offset < 0 || offset >= run.count) continue;
        if (run.firstNumber < 0) return std::string(1, static_cast<char>('A' + offset));
        return run.prefix + std::to_string(run.firstNumber + offset);
    }
    return "";
}

// Accepts "alpha1" and "ALPHA1" alike, but a bare "1" is not a name. An empty or unknown name
// gives nullopt.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& n : kSingleNames)
        if (SameIgnoringCase(name, n.name)) return n.key;
    for (const auto& run : kRuns) {
        for (int i = 0; i < run.count; ++i) {
            const auto key = static_cast<KeyCode>(static_cast<int>(run.first) + i);
            if (SameIgnoringCase(name, KeyCodeName(key))) return key;
        }
    }
    return std::nullopt;
}

}  // namespace platform
