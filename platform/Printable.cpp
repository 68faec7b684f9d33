#include "platform/Printable.h"

namespace platform {
namespace {

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none (overlong forms, surrogates and
// values beyond U+10FFFF are not valid).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    struct Form {
        unsigned char first, last;  // the lead bytes of the form
        std::size_t length;
        unsigned minimum;  // the smallest value that needs this length
    };
    static constexpr Form kForms[] = {
        {0xC2, 0xDF, 2, 0x80}, {0xE0, 0xEF, 3, 0x800}, {0xF0, 0xF4, 4, 0x10000}};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    for (const Form& form : kForms) {
        if (lead < form.first || lead > form.last) continue;
        if (at + form.length > text.size()) return 0;
        unsigned value = lead & (0x7Fu >> form.length);
        for (std::size_t i = 1; i < form.length; ++i) {
            if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
            value = (value << 6) | (byte(at + i) & 0x3Fu);
        }
        const bool valid = value >= form.minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        return valid ? form.length : 0;
    }
    return 0;
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

}  // namespace

std::string Printable(std::string_view bytes, std::size_t limit) {
    std::string out;
    std::size_t at = 0;
    while (at < bytes.size() && at < limit) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (const std::size_t length = c >= 0x80 ? Utf8Length(bytes, at) : 0; length > 0) {
            out.append(bytes, at, length);
            at += length;
            continue;
        } else {
            AppendEscaped(out, c);
        }
        ++at;
    }
    if (at < bytes.size()) out += "...(" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

}  // namespace platform
