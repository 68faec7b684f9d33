/*
 * Resolves a protocol number to a full address, using an array for the fixed protocols and a map
 * for added ones. InitUrls joins the base into the stored strings, so SetBaseUrl has to run before
 * it; a later change of base reaches the fixed addresses only through another InitUrls.
 * IsDataServerUrl compares with the current base instead.
 */
#include "resources/HttpUrl.h"

#include <array>

#include "framework/CLog.h"
#include "platform/ProcessState.h"
#include "resources/ServerConst.h"

namespace resources {
namespace {

// Indexed by protocol number, so the order must match HttpProtocolType. Slots 0 and 1 are null and
// lie below kFirstFixed, which keeps them from being read.
constexpr std::array<const char*, 16> kPaths = {
    nullptr,
    nullptr,
    "/sys/nowTime",
    "/auth/login",
    "/data/private/update",
    "/data/private/getall",
    "/data/private/get",
    "/data/private/delete",
    "/data/visit/get",
    "/data/public/update",
    "/data/public/get",
    "/data/public/delete",
    "/data/private/version",
    "/data/private/exists",
    "/data/bind",
    "/data/unreg",
};

}  // namespace

const std::string& HttpUrl::BaseUrl() {
    // The setting is read on first use and then kept; later changes to it are not seen until
    // Reset.
    if (!baseUrl_) baseUrl_ = ServerConst::Current().ServerRootURL_Login;
    return *baseUrl_;
}

void HttpUrl::SetBaseUrl(std::string baseUrl) {
    baseUrl_ = std::move(baseUrl);
}

std::optional<std::string> HttpUrl::PathOf(int protocol) {
    if (protocol < kFirstFixed || protocol > kLastFixed) return std::nullopt;
    return kPaths[static_cast<std::size_t>(protocol)];
}

std::optional<std::string> HttpUrl::GetUrl(int protocol) {
    if (protocol >= kFirstFixed && protocol <= kLastFixed) {
        const std::string& url = fixedUrls_[static_cast<std::size_t>(protocol)];
        // An empty string marks a slot that InitUrls has not filled yet.
        if (url.empty()) return std::nullopt;
        return url;
    }
    const auto found = extraUrls_.find(protocol);
    if (found == extraUrls_.end()) return std::nullopt;
    return found->second;
}

void HttpUrl::AddUrl(int protocol, const std::string& url, bool withBase) {
    if (extraUrls_.count(protocol)) {
        framework::CLog::Error("重复定义的协议Url" + std::to_string(protocol));
        return;
    }
    // The base is joined now, so a later SetBaseUrl does not alter addresses already added.
    extraUrls_[protocol] = withBase ? BaseUrl() + url : url;
}

void HttpUrl::InitUrls() {
    for (int protocol = kFirstFixed; protocol <= kLastFixed; ++protocol)
        fixedUrls_[static_cast<std::size_t>(protocol)] =
            BaseUrl() + kPaths[static_cast<std::size_t>(protocol)];
}

void HttpUrl::ClearUrls() {
    extraUrls_.clear();
}

QUELLMOOR_PROCESS_STATE(HttpUrl, [] { HttpUrl::Reset(); });

void HttpUrl::Reset() {
    baseUrl_.reset();
    fixedUrls_ = {};
    extraUrls_.clear();
}

bool HttpUrl::IsDataServerUrl(const std::string& url) {
    const std::string& base = BaseUrl();
    if (base.empty() || url.compare(0, base.size(), base) != 0) return false;
    if (url.size() == base.size()) return true;
    const char next = url[base.size()];
    // A matching prefix alone is not enough, the base must end at a boundary. With base "host.a",
    // "host.a/x" and "host.a?x" pass, while "host.ab/x" fails because the next character is 'b'.
    return base.back() == '/' || next == '/' || next == '?';
}

}  // namespace resources
