/*
 * Cuts list lines into fields and reads numbers from them without throwing: bad input gives an
 * empty optional. ParseInt and ParseSize share one parser that yields a sign and a 64-bit
 * magnitude, and each then applies its own range.
 */
#include "resources/FileListFields.h"

#include "platform/AsciiText.h"

#include <limits>

namespace resources {
namespace {

// The sign is kept apart from the magnitude so that both the lowest int and the full unsigned
// 64-bit range fit.
struct Parsed {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// Sign and digits; none for anything else or a magnitude beyond 64 bits.
std::optional<Parsed> ParseDecimal(std::string_view text) {
    text = platform::TrimAscii(text);
    Parsed parsed;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        parsed.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap silently. With
        // 1844674407370955161 read so far, a next digit 5 gives exactly the maximum and passes,
        // while 6 is refused.
        if (parsed.magnitude > (kMax - digit) / 10) return std::nullopt;
        parsed.magnitude = parsed.magnitude * 10 + digit;
    }
    return parsed;
}

}  // namespace

// Empty fields are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views, so the caller's text must outlive them.
std::vector<std::string_view> FileListFields::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<int> FileListFields::ParseInt(std::string_view text) {
    const auto parsed = ParseDecimal(text);
    if (!parsed) return std::nullopt;
    constexpr auto kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (parsed->negative) {
        // The negative side reaches one further: 2147483648 is accepted here as -2147483648 but
        // refused without the sign. Negating in 64 bits keeps that case from overflowing.
        if (parsed->magnitude > kMaxPositive + 1) return std::nullopt;
        return static_cast<int>(-static_cast<std::int64_t>(parsed->magnitude));
    }
    if (parsed->magnitude > kMaxPositive) return std::nullopt;
    return static_cast<int>(parsed->magnitude);
}

std::optional<std::uint64_t> FileListFields::ParseSize(std::string_view text) {
    const auto parsed = ParseDecimal(text);
    // "-0" counts as 0; "-1" gives none.
    if (!parsed || (parsed->negative && parsed->magnitude != 0)) return std::nullopt;
    return parsed->magnitude;
}

bool FileListFields::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The cast to unsigned keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative
    // and being taken for control characters.
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace resources
