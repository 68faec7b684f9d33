#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace resources {

// The addresses of the data servers' protocols: BaseUrl followed by each protocol's path, and addresses
// added for other protocol numbers.
class HttpUrl {
public:
    // The data server's base address, a setting (ServerConst) until Init names another.
    static const std::string& BaseUrl();
    static void SetBaseUrl(std::string baseUrl);

    // For 2 to 15 the fixed address (none before InitUrls); for any other number an added one, or none.
    static std::optional<std::string> GetUrl(int protocol);
    // Adds BaseUrl + url (withBase) or url for a number that has none yet; a second one is refused with an
    // error log and the first kept.
    static void AddUrl(int protocol, const std::string& url, bool withBase);
    static void InitUrls();
    // Forgets the added addresses; the fixed ones stay.
    static void ClearUrls();
    // Forgets every address and the base (a fresh process, tests).
    static void Reset();

    // True for an address on the data server: BaseUrl itself or a path below it. Only these carry the token.
    static bool IsDataServerUrl(const std::string& url);

    // The path of a fixed protocol ("/sys/nowTime"), or none.
    static std::optional<std::string> PathOf(int protocol);

private:
    static constexpr int kFirstFixed = 2;
    static constexpr int kLastFixed = 15;

    static inline std::optional<std::string> baseUrl_;
    static inline std::array<std::string, kLastFixed + 1> fixedUrls_;
    static inline std::map<int, std::string> extraUrls_;
};

}  // namespace resources
