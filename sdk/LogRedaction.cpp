#include "sdk/LogRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sdk {
namespace {

// Exact names of members that carry identifiers or user info, and fragments that make any name secret.
constexpr std::array<std::string_view, 12> kSecretNames = {"userinfo", "deviceid", "androidid", "imei",
                                                           "imsi",     "mac",      "uuid",      "oaid",
                                                           "idfa",     "gaid",     "openid",    "unionid"};
constexpr std::array<std::string_view, 4> kSecretFragments = {"token", "password", "passwd", "secret"};

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of a quoted text that starts at `from`: after its closing quote.
std::size_t QuotedEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = from + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The end of a JSON object or array that starts at `from`: after its matching bracket.
std::size_t NestedEnd(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = QuotedEnd(text, i) - 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// Where a value that starts at `from` ends: a quoted text, an object or an array as a whole, anything else at
// the first delimiter.
std::size_t ValueEnd(std::string_view text, std::size_t from, std::string_view delimiters) {
    if (from >= text.size()) return from;
    if (text[from] == '"') return QuotedEnd(text, from);
    if (text[from] == '{' || text[from] == '[') return NestedEnd(text, from);
    const auto end = text.find_first_of(delimiters, from);
    return end == std::string_view::npos ? text.size() : end;
}

// The masked value: a JSON text, object or array becomes a JSON text, so that the line stays JSON.
void AppendMask(std::string& out, std::string_view value, bool json) {
    const bool quoted = value.front() == '"' || (json && (value.front() == '{' || value.front() == '['));
    out += quoted ? "\"***\"" : LogRedaction::kMasked;
}

}  // namespace

bool LogRedaction::IsSecretName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(kSecretNames.begin(), kSecretNames.end(), lower) != kSecretNames.end()) return true;
    return std::any_of(kSecretFragments.begin(), kSecretFragments.end(),
                       [&](std::string_view fragment) { return lower.find(fragment) != std::string::npos; });
}

std::string LogRedaction::Redact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsNameChar(text[i]) || (i > 0 && IsNameChar(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        const std::string_view name = text.substr(i, end - i);
        out += name;
        i = end;
        if (!IsSecretName(name)) continue;
        // The separator: a closing quote of a JSON name, then ':' (blanks allowed), '=' or '['.
        std::size_t at = i;
        if (at < text.size() && text[at] == '"') ++at;
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) continue;
        const char separator = text[at];
        if (separator != ':' && separator != '=' && separator != '[') continue;
        std::size_t valueStart = at + 1;
        if (separator == ':')
            while (valueStart < text.size() && text[valueStart] == ' ') ++valueStart;
        out += text.substr(i, valueStart - i);
        std::size_t valueEnd;
        if (separator == '[') {
            const auto close = text.find(']', valueStart);
            valueEnd = close == std::string_view::npos ? text.size() : close;
        } else {
            valueEnd = ValueEnd(text, valueStart, separator == '=' ? ",}& \t\r\n" : ",}] \t\r\n");
        }
        if (valueEnd > valueStart)
            AppendMask(out, text.substr(valueStart, valueEnd - valueStart), separator == ':');
        i = valueEnd;
    }
    return out;
}

}  // namespace sdk
