/*
 * Searches, splits, rewrites and compares UTF-8 texts; the pattern functions build a
 * platform::Regex from the pattern in each call. The extension and line-break helpers are fixed
 * patterns on top of GetFirstMatch and Replace, while the version comparison runs through SplitStr
 * and GetVersionPart. The Unicode helpers convert with ToUtf16 first, so they count UTF-16 units,
 * not bytes. No state is kept between calls.
 */
#include "framework/StringTools.h"

#include <charconv>
#include <stdexcept>

#include "framework/TextEncoding.h"
#include "platform/AsciiText.h"
#include "platform/Regex.h"

namespace framework {
namespace {

// Packs at most four units, the first in the lowest 16 bits: "AB" gives 0x00420041. The widening
// must come before the shift, as the fourth unit moves up by 48 bits.
std::uint64_t UnitsToNumber(std::u16string_view units) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < units.size() && i < 4; ++i)
        value |= static_cast<std::uint64_t>(units[i]) << (16 * i);
    return value;
}

}  // namespace

std::optional<std::string> StringTools::GetFirstMatch(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    auto hit = platform::Regex(pattern).Match(text);
    if (!hit) return std::nullopt;
    return std::string(text.substr(hit->offset, hit->length));
}

std::optional<StringTools::Texts> StringTools::GetAllMatchs(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    Texts result;
    for (const auto& hit : platform::Regex(pattern).Matches(text))
        result.emplace_back(text.substr(hit.offset, hit.length));
    // No hit answers as absent, so a present list holds at least one match.
    if (result.empty()) return std::nullopt;
    return result;
}

std::optional<StringTools::Texts> StringTools::GetAllMatchs2(std::string_view text,
                                                             std::string_view pattern) {
    return GetAllMatchs(text, pattern);
}

// Keeps the pieces between the hits, empty ones included: "a,,b" split at "," gives "a", "" and
// "b". Without a hit the whole text is the single piece.
std::optional<StringTools::Texts> StringTools::Split(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    Texts pieces;
    std::size_t from = 0;
    for (const auto& hit : platform::Regex(pattern).Matches(text)) {
        pieces.emplace_back(text.substr(from, hit.offset - from));
        from = hit.offset + hit.length;
    }
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::optional<StringTools::Texts> StringTools::Split2(std::string_view text, std::string_view pattern) {
    return Split(text, pattern);
}

// Takes the separator literally, so '.' needs no escaping as it would in Split. A trailing
// separator leaves an empty last piece.
std::optional<StringTools::Texts> StringTools::SplitStr(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    Texts pieces;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        pieces.emplace_back(text.substr(from, at - from));
    pieces.emplace_back(text.substr(from));
    return pieces;
}

std::optional<std::string> StringTools::Replace(std::string_view text, std::string_view pattern,
                                                const std::optional<std::string>& replacement) {
    if (text.empty() || pattern.empty() || !replacement) return std::nullopt;
    return platform::Regex(pattern).Replace(text, *replacement);
}

// Accepts "-5" and "5."; refuses "+5", ".5" and "1e3".
bool StringTools::IsNumber(std::string_view text) {
    return !text.empty() && platform::Regex(R"(^\-?[0-9]+(\.[0-9]*)?$)").Match(text).has_value();
}

std::string StringTools::ChangePathFormat(std::string_view path) {
    std::string result(path);
    for (char& c : result)
        if (c == '\\') c = '/';
    return result;
}

// The text after the last dot, without the dot: "a.tar.gz" gives "gz". A name with no dot, or
// ending in one, gives an absent result.
std::optional<std::string> StringTools::GetExName(std::string_view name) {
    return GetFirstMatch(name, R"((?<=\.)[^\.]+$)");
}

// The greedy match runs up to the last dot, so "a.tar.gz" gives "a.tar". It needs a character
// before that dot: ".profile" comes back whole.
std::string StringTools::RemoveExName(std::string_view name) {
    return GetFirstMatch(name, R"(.+(?=\.))").value_or(std::string(name));
}

std::optional<std::string> StringTools::RemoveReturn(std::string_view text) {
    return Replace(text, "\r\n|\r|\n", std::string());
}

// Cuts before occurrence n of ch, counted from 0, or before the last one when there are fewer:
// "a/b/c" with '/' gives "a" for 0 and "a/b" for 1 or 5. Without an occurrence the text stays
// whole.
std::string StringTools::SubstringIndexOf(std::string_view text, char ch, int n) {
    if (n < 0) return std::string(text);
    std::size_t last = std::string_view::npos;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ch) continue;
        last = i;
        if (seen++ == n) break;
    }
    return std::string(last == std::string_view::npos ? text : text.substr(0, last));
}

// A missing part counts as 0, which makes "1.2" equal to "1.2.0". The plus sign is removed by hand
// because std::from_chars refuses it.
int StringTools::GetVersionPart(const Texts& parts, std::size_t index) {
    if (index >= parts.size()) return 0;
    std::string_view part = platform::TrimAscii(parts[index]);
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part, so "3b" throws instead of counting as 3.
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("version part is not an integer: '" + parts[index] + "'");
    return value;
}

// The first differing part decides, as a number: "1.10" is newer than "1.9". Parts behind it are
// not parsed. An empty version against a non-empty other throws, since its one part is empty.
bool StringTools::isNeedUpdata(std::string_view version, std::string_view other) {
    if (other.empty()) return true;
    const Texts mine = SplitStr(version, '.').value_or(Texts{""});
    const Texts theirs = *SplitStr(other, '.');
    const std::size_t count = std::max(mine.size(), theirs.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int a = GetVersionPart(mine, i);
        const int b = GetVersionPart(theirs, i);
        if (a != b) return a > b;
    }
    return false;
}

std::string StringTools::Format(std::string_view text, std::span<const platform::Value> args) {
    std::string result(text);
    const std::size_t placeholders = platform::Regex(R"(\{[0-9]+\})").Matches(text).size();
    for (std::size_t j = 0; j < placeholders && j < args.size(); ++j) {
        const std::string placeholder = "{" + std::to_string(j) + "}";
        const std::string value = args[j].ToString();
        // Stepping over the inserted value keeps a value that contains its own placeholder from
        // being replaced without end.
        for (std::size_t at = 0; (at = result.find(placeholder, at)) != std::string::npos; at += value.size())
            result.replace(at, placeholder.size(), value);
    }
    return result;
}

std::uint64_t StringTools::String2Unicode(std::string_view text) {
    return UnitsToNumber(ToUtf16(text));
}

std::vector<std::uint64_t> StringTools::String2Unicodes(std::string_view text) {
    std::vector<std::uint64_t> codes;
    for (char16_t unit : ToUtf16(text)) codes.push_back(unit);
    return codes;
}

}  // namespace framework
