#include "sdk/LogRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sdk {
namespace {

// Exact names of members that carry identifiers, user info or a save, compared in lower case without '_'
// ("device_id" is "deviceid"), and fragments that make any name secret.
constexpr std::array<std::string_view, 20> kSecretNames = {
    "userinfo", "deviceid", "androidid", "imei",          "imsi",   "mac",      "macaddress",
    "uuid",     "oaid",     "idfa",      "gaid",          "openid", "unionid",  "userid",
    "username", "nickname", "pwd",       "authorization", "datas",  "sessionid"};
constexpr std::array<std::string_view, 4> kSecretFragments = {"token", "password", "passwd", "secret"};
// Schemes of an Authorization value: the credentials after them are part of the value.
constexpr std::array<std::string_view, 4> kSchemes = {"bearer", "basic", "digest", "token"};

std::string Normalised(std::string_view name) {
    std::string lower;
    for (const char c : name)
        if (c != '_') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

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

// "Bearer abc": where the value that starts at `from` with a scheme word goes on after it.
std::size_t AfterScheme(std::string_view text, std::size_t from, std::size_t end) {
    const std::string word = Normalised(text.substr(from, end - from));
    if (std::find(kSchemes.begin(), kSchemes.end(), word) == kSchemes.end()) return end;
    std::size_t next = end;
    while (next < text.size() && text[next] == ' ') ++next;
    if (next >= text.size() || !IsNameChar(text[next])) return end;
    return ValueEnd(text, next, ",}]\"' \t\r\n");
}

// A bare identifier after its name and blanks ("imei 8612345"): the end of its digits, or `from` when there
// are none.
std::size_t BareDigitsEnd(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == from) return from;
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end == at || (end < text.size() && IsNameChar(text[end]))) return from;
    return end;
}

bool IsExactSecretName(std::string_view name) {
    const std::string lower = Normalised(name);
    return std::find(kSecretNames.begin(), kSecretNames.end(), lower) != kSecretNames.end();
}

}  // namespace

bool LogRedaction::IsSecretName(std::string_view name) {
    const std::string lower = Normalised(name);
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
        if (at + 1 < text.size() && text[at] == '\\' && text[at + 1] == '"') at += 2;  // JSON inside a text
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) continue;
        const char separator = text[at];
        if (separator != ':' && separator != '=' && separator != '[') {
            const std::size_t digitsEnd = IsExactSecretName(name) ? BareDigitsEnd(text, i) : i;
            if (digitsEnd == i) continue;
            const std::size_t blanks = text.find_first_not_of(' ', i);
            out += text.substr(i, blanks - i);
            out += kMasked;
            i = digitsEnd;
            continue;
        }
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
            if (valueEnd > valueStart && IsNameChar(text[valueStart]))
                valueEnd = AfterScheme(text, valueStart, valueEnd);
        }
        if (valueEnd > valueStart)
            AppendMask(out, text.substr(valueStart, valueEnd - valueStart), separator == ':');
        i = valueEnd;
    }
    return out;
}

}  // namespace sdk
