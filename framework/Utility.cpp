/*
 * Wraps composite formatting with argument checks, builds qualified type names, converts pixels to
 * physical lengths and decodes bytes as UTF-8. The length conversions share one static DPI value,
 * which has to be set first. Decoding walks the input with NextSequence, copying well-formed
 * sequences and substituting the others.
 */
#include "framework/Utility.h"

#include "framework/GameFrameworkException.h"
#include "framework/TypeRegistration.h"
#include "platform/Format.h"

namespace framework::Utility {
namespace {

constexpr float kInchesToCentimeters = 2.54f;

struct Sequence {
    std::size_t length;  // bytes taken
    bool valid;
};

// The UTF-8 sequence starting at bytes[i]. A malformed one takes its longest well-formed prefix (at least one
// byte), which becomes one replacement character, as the engine's decoder does.
Sequence NextSequence(const std::uint8_t* bytes, std::size_t count, std::size_t i) {
    const std::uint8_t lead = bytes[i];
    // ASCII stands alone as a complete sequence.
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    std::uint8_t min = 0x80, max = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF; they fall
    // to the last branch, as do stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; F0 with a second byte below
        // 90 is the same case for four bytes.
        if (lead == 0xE0) min = 0xA0;
        if (lead == 0xED) max = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) min = 0x90;
        // F4 8F BF BF is U+10FFFF, the last code point.
        if (lead == 0xF4) max = 0x8F;
    } else {
        return {1, false};
    }
    std::size_t taken = 1;
    while (taken < length && i + taken < count) {
        const std::uint8_t next = bytes[i + taken];
        // Only the second byte has a narrowed range; later ones need just the continuation pattern
        // 10xxxxxx.
        const bool fits = taken == 1 ? next >= min && next <= max : (next & 0xC0) == 0x80;
        if (!fits) break;
        ++taken;
    }
    // For E2 82 41 the lead asks for three bytes but 41 does not fit, so the result is {2, false}:
    // one replacement character, and 41 is then read afresh as "A".
    return {taken, taken == length};
}

}  // namespace

std::string Text::FormatValues(const char* format, std::span<const platform::Value> args) {
    if (!format) throw GameFrameworkException("Format is invalid.");
    return platform::Format(format, args);
}

std::string Text::Format(const char* format, const std::vector<platform::Value>* args) {
    if (!format) throw GameFrameworkException("Format is invalid.");
    if (!args) throw GameFrameworkException("Args is invalid.");
    return platform::Format(format, std::span<const platform::Value>(*args));
}

std::string Text::GetFullName(std::type_index type, std::string_view name) {
    std::string fullName = TypeFullName(type);
    if (name.empty()) return fullName;
    return fullName + "." + std::string(name);
}

float Converter::GetCentimetersFromPixels(float pixels) {
    if (screenDpi_ <= 0.0f) throw GameFrameworkException("You must set screen DPI first.");
    // 192 pixels at 96 DPI are 2 inches, hence 5.08 cm.
    return kInchesToCentimeters * pixels / screenDpi_;
}

float Converter::GetInchesFromPixels(float pixels) {
    if (screenDpi_ <= 0.0f) throw GameFrameworkException("You must set screen DPI first.");
    return pixels / screenDpi_;
}

std::string Converter::GetStringFromBytes(const std::uint8_t* bytes, std::size_t count) {
    if (!bytes) throw GameFrameworkException("Bytes is invalid.");
    std::string text;
    // Only a first estimate: a single bad byte becomes three bytes of output, so the text may
    // outgrow it.
    text.reserve(count);
    for (std::size_t i = 0; i < count;) {
        const Sequence sequence = NextSequence(bytes, count, i);
        if (sequence.valid) {
            text.append(reinterpret_cast<const char*>(bytes + i), sequence.length);
        } else {
            text += "\xEF\xBF\xBD";
        }
        // The length is at least 1 even for malformed input, so the loop always advances.
        i += sequence.length;
    }
    return text;
}

}  // namespace framework::Utility
