/*
 * Sorts an address into web URL or local file and rewrites the local ones for curl. Text without a
 * scheme is taken as a path and made absolute; a file URL is decoded to its path first, and both
 * then pass through the same encoder. The resulting flag lets the worker answer a successful file
 * read with status 200.
 */
#include "platform/net/detail/CurlAddress.h"

#include <cctype>
#include <filesystem>
#include <string_view>

namespace platform::net::detail {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kLocalHost = "localhost/";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// "scheme://" at the start, the scheme being a letter followed by letters, digits, '+', '-' or '.'.
bool HasScheme(std::string_view address) {
    const auto end = address.find("://");
    if (end == std::string_view::npos || end == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
    for (char c : address.substr(0, end)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it stays as written: "a%20b" becomes "a b", while "100%" and
// "%4x" are kept.
std::string PercentDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            result += text[i];
            continue;
        }
        result += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return result;
}

std::string PercentEncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            result += c;
            continue;
        }
        // Encodes byte by byte, high half first: '#' (0x23) becomes "%23", which keeps curl from
        // cutting the path off there as a fragment.
        result += '%';
        result += kHex[u >> 4];
        result += kHex[u & 0x0F];
    }
    return result;
}

CurlAddress FileUrl(const std::string& path) {
    return CurlAddress{std::string(kFileScheme) + PercentEncodePath(path), true};
}

}  // namespace

CurlAddress ToCurlAddress(const std::string& address) {
    if (!HasScheme(address)) {
        std::error_code ignored;
        return FileUrl(std::filesystem::absolute(address, ignored).string());
    }
    if (!StartsWithNoCase(address, kFileScheme)) return CurlAddress{address, false};
    std::string_view rest = std::string_view(address).substr(kFileScheme.size());
    // Removes 9 of the 10 characters, keeping the slash: "localhost/tmp/a" becomes "/tmp/a".
    if (StartsWithNoCase(rest, kLocalHost)) rest.remove_prefix(kLocalHost.size() - 1);
    // A file address naming another host is left for curl to refuse.
    if (rest.empty() || rest.front() != '/') return CurlAddress{address, true};
    // Decoding first avoids double encoding: "%20" would otherwise leave as "%2520".
    return FileUrl(PercentDecode(rest));
}

}  // namespace platform::net::detail
