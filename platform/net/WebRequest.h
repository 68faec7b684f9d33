#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/DownloadHandler.h"
#include "platform/net/DownloadStream.h"
#include "platform/net/WebRequestOperation.h"

namespace platform::net {

namespace detail {
struct Transfer;
}

// One HTTP(S) request, or a read of a "file://" address or a plain file path (a readable file answers 200,
// a missing one is a network error). The transfer runs on a worker thread; everything the caller can see
// (done, the answer, progress, the handlers) changes only on the main thread, at the start of a frame.
// A request is sent once. Destroying it aborts the transfer and runs no more handlers.
class WebRequest {
public:
    using Header = std::pair<std::string, std::string>;

    // Until set: the whole transfer may take 5 minutes, a stall (under 1 byte a second for 30 s) ends it,
    // and a body kept in memory may be 256 MiB, far above the largest answer or package the system loads; a
    // streamed body has no limit of its own.
    static constexpr double kDefaultTimeoutSeconds = 300.0;
    static constexpr std::uint32_t kDefaultLowSpeedBytes = 1;
    static constexpr double kDefaultLowSpeedSeconds = 30.0;
    static constexpr std::uint64_t kDefaultMaxBodyBytes = std::uint64_t{256} << 20;

    explicit WebRequest(std::string url, std::string method = "GET");
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static WebRequest Get(std::string url) { return WebRequest(std::move(url), "GET"); }
    static WebRequest Head(std::string url) { return WebRequest(std::move(url), "HEAD"); }
    static WebRequest Post(std::string url, std::vector<std::uint8_t> body, std::string contentType);
    static WebRequest Put(std::string url, std::vector<std::uint8_t> body, std::string contentType);

    const std::string& url() const;
    const std::string& method() const;

    // Settings; they apply until the request is sent and are refused (logged) afterwards.
    // A header of the same name, in any letter case, is replaced.
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::string GetRequestHeader(const std::string& name) const;
    void SetUploadData(std::vector<std::uint8_t> body, std::string contentType);
    // Seconds for the whole transfer; 0 sets no limit (the low-speed limit still ends a stalled one).
    double timeout() const;
    void SetTimeout(double seconds);
    // A transfer slower than `bytesPerSecond` for `seconds` (whole seconds, at least 1) ends with a network
    // error; 0 seconds turns the check off.
    void SetLowSpeedLimit(std::uint32_t bytesPerSecond, double seconds);
    // A body larger than this, announced or received, ends the request with a network error, streamed or
    // kept; 0 takes any size. A streamed request takes any size unless this is set.
    std::uint64_t maxBodyBytes() const;
    void SetMaxBodyBytes(std::uint64_t bytes);
    // Streams the body to the handlers instead of keeping it in downloadHandler().
    void SetDownloadStream(DownloadStream stream);

    WebRequestOperation Send();
    // Ends a running request at once with the network error "Request aborted"; its completion handlers run
    // in the next frame.
    void Abort();
    // Aborts without running any handler and lets go of the body.
    void Dispose();

    bool isDone() const;
    bool isNetworkError() const;
    bool isHttpError() const;
    const std::string& error() const;
    long responseCode() const;
    std::uint64_t downloadedBytes() const;
    float downloadProgress() const;
    // Case-insensitive; empty when the answer has no such header.
    std::string GetResponseHeader(const std::string& name) const;
    const std::vector<Header>& responseHeaders() const;
    const DownloadHandler& downloadHandler() const;

private:
    WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body, std::string contentType);
    bool Editable(const char* what) const;

    std::shared_ptr<detail::Transfer> transfer_;
};

}  // namespace platform::net
