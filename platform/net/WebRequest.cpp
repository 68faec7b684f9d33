/*
 * Wraps a detail::Transfer that holds the whole state of a request: its settings, progress and
 * answer. Setters change the settings until the request is sent and afterwards only log an error,
 * because each asks Editable first. Send starts the transfer and returns an operation sharing it,
 * and the readers report whatever the transfer holds at that moment. References they return point
 * into the transfer and last no longer than it does.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Log.h"
#include "platform/net/detail/Transfer.h"

namespace platform::net {
namespace {

// Header names are compared this way because HTTP ignores their case. The unsigned casts are
// needed since tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A line break in a header would let its text forge further headers or a second request.
bool ValidHeader(std::string_view name, std::string_view value) {
    // A name may not hold a colon or blanks, but a value may: X-Id with the value "a: b" passes,
    // while the name "X Id" is refused.
    if (name.empty() || name.find_first_of(":\r\n \t") != std::string_view::npos) return false;
    // Checked separately because the character list above is a C string and ends at its first
    // null.
    if (name.find('\0') != std::string_view::npos || value.find('\0') != std::string_view::npos) return false;
    return value.find_first_of("\r\n") == std::string_view::npos;
}

// Answers the first match, or the end of the list passed in, which must outlive the iterator.
std::vector<detail::Header>::const_iterator FindHeader(const std::vector<detail::Header>& headers,
                                                       std::string_view name) {
    return std::ranges::find_if(headers,
                                [&](const detail::Header& h) { return EqualsNoCase(h.first, name); });
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method)
    : transfer_(std::make_shared<detail::Transfer>()) {
    transfer_->config.url = std::move(url);
    transfer_->config.method = std::move(method);
    transfer_->config.timeoutSeconds = kDefaultTimeoutSeconds;
    transfer_->config.lowSpeedBytes = kDefaultLowSpeedBytes;
    transfer_->config.lowSpeedSeconds = kDefaultLowSpeedSeconds;
    transfer_->config.maxBodyBytes = kDefaultMaxBodyBytes;
}

WebRequest::~WebRequest() {
    // An operation from Send may still share the transfer, so letting go of the pointer alone
    // might not end it.
    transfer_->Dispose();
}

WebRequest::WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body,
                       std::string contentType)
    : WebRequest(std::move(url), std::move(method)) {
    SetUploadData(std::move(body), std::move(contentType));
}

WebRequest WebRequest::Post(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
    return WebRequest(std::move(url), "POST", std::move(body), std::move(contentType));
}

WebRequest WebRequest::Put(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
    return WebRequest(std::move(url), "PUT", std::move(body), std::move(contentType));
}

const std::string& WebRequest::url() const {
    return transfer_->config.url;
}
const std::string& WebRequest::method() const {
    return transfer_->config.method;
}

// Answers whether the settings may still change; what names the setting in the logged error.
// Callers return on false and leave the request as it was.
bool WebRequest::Editable(const char* what) const {
    if (!transfer_->sent) return true;
    Log::Error(std::string("WebRequest: cannot change ") + what + " after the request was sent (" + url() +
               ")");
    return false;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (!Editable("a header")) return;
    if (!ValidHeader(name, value)) {
        Log::Error("WebRequest: refused the malformed header '" + name + "' (" + url() + ")");
        return;
    }
    auto& headers = transfer_->config.headers;
    const auto found = FindHeader(headers, name);
    if (found == headers.end()) {
        headers.emplace_back(name, value);
        return;
    }
    // FindHeader gives a read-only iterator, so its position is used to write. Setting accept
    // after Accept replaces name and value in place, so the list keeps one entry per name.
    headers[static_cast<std::size_t>(found - headers.begin())] = {name, value};
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    const auto& headers = transfer_->config.headers;
    const auto found = FindHeader(headers, name);
    // A header that was never set and one with an empty value both come back as an empty string.
    return found == headers.end() ? std::string() : found->second;
}

void WebRequest::SetUploadData(std::vector<std::uint8_t> body, std::string contentType) {
    if (!Editable("the upload")) return;
    transfer_->config.body = std::move(body);
    transfer_->config.contentType = std::move(contentType);
    // Tells an empty body from no body at all.
    transfer_->config.hasBody = true;
}

double WebRequest::timeout() const {
    return transfer_->config.timeoutSeconds;
}

void WebRequest::SetTimeout(double seconds) {
    if (!Editable("the time-out")) return;
    // Negative values become 0, and so does NaN, because std::max keeps its first argument when
    // the comparison fails.
    transfer_->config.timeoutSeconds = std::max(0.0, seconds);
}

void WebRequest::SetLowSpeedLimit(std::uint32_t bytesPerSecond, double seconds) {
    if (!Editable("the low-speed limit")) return;
    transfer_->config.lowSpeedBytes = bytesPerSecond;
    transfer_->config.lowSpeedSeconds = std::max(0.0, seconds);
}

std::uint64_t WebRequest::maxBodyBytes() const {
    return transfer_->config.maxBodyBytes;
}

void WebRequest::SetMaxBodyBytes(std::uint64_t bytes) {
    if (!Editable("the body limit")) return;
    transfer_->config.maxBodyBytes = bytes;
    // Records that the caller chose the limit, so Send leaves it alone even for a streamed body.
    transfer_->config.maxBodyBytesSet = true;
}

void WebRequest::SetDownloadStream(DownloadStream stream) {
    if (!Editable("the download stream")) return;
    transfer_->stream = std::move(stream);
}

WebRequestOperation WebRequest::Send() {
    // A streamed body goes to its handler (a download to a file), not into memory: the default cap is for
    // kept bodies.
    auto& config = transfer_->config;
    // With a chunk handler and no limit chosen, the default becomes 0; a limit of 5000000 set by
    // the caller stays. A stream that has only onContentLength keeps the default.
    if (!transfer_->sent && transfer_->stream.onChunk && !config.maxBodyBytesSet) config.maxBodyBytes = 0;
    // Calling Send again does not restart the request; it hands out another operation on the same
    // transfer.
    if (!transfer_->sent) transfer_->Start();
    return WebRequestOperation(transfer_);
}

void WebRequest::Abort() {
    transfer_->Abort(detail::kAbortedError);
}
void WebRequest::Dispose() {
    transfer_->Dispose();
}

bool WebRequest::isDone() const {
    return transfer_->done;
}
bool WebRequest::isNetworkError() const {
    return transfer_->networkError;
}
bool WebRequest::isHttpError() const {
    return transfer_->httpError;
}
const std::string& WebRequest::error() const {
    return transfer_->error;
}
long WebRequest::responseCode() const {
    return transfer_->responseCode;
}
std::uint64_t WebRequest::downloadedBytes() const {
    return transfer_->downloadedBytes;
}
float WebRequest::downloadProgress() const {
    return transfer_->progress();
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    const auto& headers = transfer_->responseHeaders;
    // When the answer repeats a header, such as Set-Cookie, this finds the first one;
    // responseHeaders gives the whole list.
    const auto found = FindHeader(headers, name);
    return found == headers.end() ? std::string() : found->second;
}

const std::vector<WebRequest::Header>& WebRequest::responseHeaders() const {
    return transfer_->responseHeaders;
}
const DownloadHandler& WebRequest::downloadHandler() const {
    return transfer_->buffer;
}

}  // namespace platform::net
