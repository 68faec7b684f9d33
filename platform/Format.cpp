/*
 * Expands a composite format string in one left-to-right pass: plain characters and doubled braces
 * are copied, while an item is parsed, matched to its argument, turned into text by Value and
 * padded. The helpers share one cursor by reference, and each leaves it just past what it
 * consumed. Malformed input throws FormatError, so the caller never gets partial text.
 */
#include "platform/Format.h"

namespace platform {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// formatText is a view into the caller's format string and is empty when the item has no colon.
struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view formatText;
};

// Needs at least one digit at i. The limit is tested after each digit, so value can't overflow and
// the result fits an int.
int ReadNumber(std::string_view text, std::size_t& i, bool allowSign) {
    bool negative = false;
    if (allowSign && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9') throw FormatError(kBadFormat);
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i++] - '0');
        if (value > 1000000) throw FormatError(kBadFormat);
    }
    return static_cast<int>(negative ? -value : value);
}

// Parses "index[,alignment][:format]" up to the closing brace; i ends after it.
Item ReadItem(std::string_view text, std::size_t& i) {
    Item item;
    auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    item.index = static_cast<std::size_t>(ReadNumber(text, i, false));
    skipSpaces();
    if (i < text.size() && text[i] == ',') {
        ++i;
        skipSpaces();
        item.alignment = ReadNumber(text, i, true);
        skipSpaces();
    }
    if (i < text.size() && text[i] == ':') {
        const std::size_t start = ++i;
        // The first closing brace ends the format text, so "{0:F1}" yields "F1".
        while (i < text.size() && text[i] != '}') {
            if (text[i] == '{') throw FormatError(kBadFormat);
            ++i;
        }
        item.formatText = text.substr(start, i - start);
    }
    if (i >= text.size() || text[i] != '}') throw FormatError(kBadFormat);
    ++i;
    return item;
}

// Width counts bytes, and longer text is never cut: "42" gets three spaces before it at 5 and
// three after it at -5.
void Align(std::string& out, const std::string& text, int alignment) {
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t pad = text.size() < width ? width - text.size() : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
}

}  // namespace

std::string Format(std::string_view format, std::span<const Value> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatError(kBadFormat);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Tested before item parsing, so "{{0}}" comes out as "{0}".
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        Item item = ReadItem(format, i);
        if (item.index >= args.size()) throw FormatError(kBadIndex);
        Align(out, args[item.index].ToString(item.formatText), item.alignment);
    }
    return out;
}

}  // namespace platform
