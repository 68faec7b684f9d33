/*
 * Converts between UTF-8 and UTF-16 by way of single code points. ToUtf16 decodes with
 * NextCodePoint and splits large code points into surrogate pairs; FromUtf16 joins the pairs and
 * writes through AppendUtf8. EncodeText and DecodeText add the byte order for UTF-16LE and pass
 * UTF-8 bytes through unchecked. Malformed input in a conversion turns into U+FFFD rather than an
 * error.
 */
#include "framework/TextEncoding.h"

namespace framework {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[i], advancing i; malformed input yields U+FFFD for one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Covers a stray continuation byte as well as a sequence cut off by the end of the text.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the payload bits of the lead byte. For E2 82 AC it leaves 0x2, and the two
    // following bytes extend that to 0x82 and then 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is given up, so the byte that broke the sequence is read again as
            // a possible start.
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest code point each length may carry. It refuses overlong forms such as C0 80,
    // which would otherwise decode to 0.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return cp;
}

// Expects a code point up to 0x10FFFF that is no surrogate; FromUtf16 replaces lone surrogates
// before calling.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: each unit written uses up at least one byte of the text.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give 0xD83D and its lower ten 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A high surrogate counts only with a low one right behind it, and both are consumed
        // together. A lone half falls to the next branch.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::vector<std::uint8_t> EncodeText(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::UTF8) return {text.begin(), text.end()};
    std::vector<std::uint8_t> bytes;
    for (char16_t unit : ToUtf16(text)) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// For UTF-16LE an odd last byte is dropped, and a byte-order mark is kept as an ordinary
// character.
std::string DecodeText(std::span<const std::uint8_t> bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::UTF8) return {bytes.begin(), bytes.end()};
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return FromUtf16(units);
}

}  // namespace framework
