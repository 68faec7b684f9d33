#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/MainThread.h"
#include "platform/net/DownloadHandler.h"
#include "platform/net/DownloadStream.h"

namespace platform::net::detail {

using Header = std::pair<std::string, std::string>;

inline constexpr const char* kAbortedError = "Request aborted";

// What is sent. Written on the main thread before the transfer starts and only read afterwards.
struct RequestConfig {
    std::string url;
    std::string method;
    std::vector<Header> headers;
    std::vector<std::uint8_t> body;
    bool hasBody = false;
    std::string contentType;
    double timeoutSeconds = 0.0;
    // A transfer slower than lowSpeedBytes a second for lowSpeedSeconds ends; 0 seconds never.
    std::uint32_t lowSpeedBytes = 0;
    double lowSpeedSeconds = 0.0;
    // The largest body; a larger one ends the transfer with a network error. 0 takes any size.
    std::uint64_t maxBodyBytes = 0;
    bool maxBodyBytesSet = false;
};

// How a transfer ended, as the worker saw it.
struct TransferResult {
    long responseCode = 0;
    std::vector<Header> headers;
    std::string error;
    bool networkError = false;
};

// The shared state of one request. The worker thread and the main thread each own a part of it; the worker
// hands bytes and the result over through the mailbox, which one posted pump per batch empties on the
// main thread. Whoever holds a reference keeps it alive, so neither side can outlive the other's data.
struct Transfer : std::enable_shared_from_this<Transfer> {
    RequestConfig config;
    // Set on the main thread when the request is aborted or disposed; the worker stops writing at once.
    std::atomic<bool> cancelled{false};

    // Worker thread: hand over received bytes (with the announced size, -1 when unknown) and the end.
    void Received(std::span<const std::uint8_t> bytes, std::int64_t contentLength);
    void Ended(TransferResult result);

    // Main thread.
    void Start();
    void Abort(const std::string& error);
    void Dispose();
    void OnCompleted(std::function<void()> handler);
    float progress() const;

    bool sent = false;
    bool done = false;
    bool disposed = false;
    long responseCode = 0;
    std::vector<Header> responseHeaders;
    std::string error;
    bool networkError = false;
    bool httpError = false;
    std::uint64_t downloadedBytes = 0;
    std::int64_t contentLength = -1;
    DownloadHandler buffer;
    DownloadStream stream;

private:
    struct Mailbox {
        std::vector<std::uint8_t> bytes;
        std::int64_t contentLength = -1;
        bool ended = false;
        TransferResult result;
        bool pumpPosted = false;
    };

    // Main thread.
    void Pump();
    void AnnounceLength(std::int64_t length);
    void Deliver(std::vector<std::uint8_t>& bytes);
    void Complete(TransferResult result);
    void EndAborted(const std::string& message);
    void RunCompleted();
    void PostPump();
    // Either thread.
    void ReleasePending();

    std::mutex mutex_;
    Mailbox mailbox_;
    // From the start of the transfer until its result is handed over (or it is aborted); guarded by mutex_.
    std::unique_ptr<MainThread::Pending> pending_;
    bool lengthAnnounced_ = false;
    std::vector<std::function<void()>> completed_;
};

}  // namespace platform::net::detail
