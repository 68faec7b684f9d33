#include "platform/net/detail/Transfer.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/net/detail/TransferWorker.h"

namespace platform::net::detail {
namespace {

const char* const kRejected = "Download handler rejected the data";

// A throwing handler is logged like any failing game code; the request itself goes on.
template <class F>
bool Guarded(F&& call) {
    try {
        return call();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a web request handler: ") + e.what());
    } catch (...) {
        Log::Exception("Exception in a web request handler");
    }
    return false;
}

}  // namespace

void Transfer::Received(std::span<const std::uint8_t> bytes, std::int64_t length) {
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        if (length >= 0) mailbox_.contentLength = length;
        mailbox_.bytes.insert(mailbox_.bytes.end(), bytes.begin(), bytes.end());
        post = !std::exchange(mailbox_.pumpPosted, true);
    }
    if (post) PostPump();
}

// Once the result is in the mailbox and a pump for it is queued, nothing is in flight any more: a
// frame-stepped run waiting for idle goes on at once and that pump delivers the result in its next frame.
void Transfer::Ended(TransferResult result) {
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        mailbox_.ended = true;
        mailbox_.result = std::move(result);
        post = !std::exchange(mailbox_.pumpPosted, true);
    }
    if (post) PostPump();
    ReleasePending();
}

void Transfer::PostPump() {
    MainThread::Post([self = shared_from_this()] { self->Pump(); });
}

void Transfer::Start() {
    sent = true;
    if (disposed) {
        EndAborted(kAbortedError);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = std::make_unique<MainThread::Pending>();
    }
    TransferWorker::Get().Start(shared_from_this());
}

void Transfer::Abort(const std::string& message) {
    if (!sent || done) return;
    cancelled = true;
    TransferWorker::Get().Cancel(shared_from_this());
    EndAborted(message);
}

void Transfer::EndAborted(const std::string& message) {
    networkError = true;
    httpError = false;
    error = message;
    done = true;
    buffer.done_ = true;
    ReleasePending();
    // Handlers run in the next frame, never inside the caller's Abort; at exit they do not run.
    if (!TransferWorker::Get().stopped())
        MainThread::Post([self = shared_from_this()] { self->RunCompleted(); });
}

void Transfer::Dispose() {
    if (disposed) return;
    Abort(kAbortedError);
    disposed = true;
    completed_.clear();
    stream = {};
    buffer.data_ = {};
}

void Transfer::OnCompleted(std::function<void()> handler) {
    if (disposed) return;
    if (done) {
        Guarded([&] { return handler(), true; });
        return;
    }
    completed_.push_back(std::move(handler));
}

float Transfer::progress() const {
    if (done) return 1.0f;
    if (contentLength <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(downloadedBytes) / static_cast<float>(contentLength));
}

void Transfer::Pump() {
    Mailbox taken;
    {
        std::lock_guard lock(mutex_);
        taken.bytes.swap(mailbox_.bytes);
        taken.contentLength = mailbox_.contentLength;
        taken.ended = mailbox_.ended;
        if (taken.ended) taken.result = std::move(mailbox_.result);
        mailbox_.pumpPosted = false;
    }
    if (done) return;
    if (taken.contentLength >= 0) AnnounceLength(taken.contentLength);
    if (!taken.bytes.empty()) Deliver(taken.bytes);
    if (taken.ended && !done) Complete(std::move(taken.result));
}

void Transfer::AnnounceLength(std::int64_t length) {
    if (std::exchange(lengthAnnounced_, true)) return;
    contentLength = length;
    if (!stream.onContentLength) return;
    auto announce = stream.onContentLength;
    Guarded([&] { return announce(static_cast<std::uint64_t>(length)), true; });
}

void Transfer::Deliver(std::vector<std::uint8_t>& bytes) {
    if (!stream.onChunk) {
        downloadedBytes += bytes.size();
        if (buffer.data_.empty())
            buffer.data_.swap(bytes);
        else
            buffer.data_.insert(buffer.data_.end(), bytes.begin(), bytes.end());
        return;
    }
    // A copy: the handler may dispose of its request, which drops the stream it was called through.
    auto onChunk = stream.onChunk;
    const std::size_t step = stream.chunkSize ? stream.chunkSize : bytes.size();
    std::span<const std::uint8_t> rest(bytes);
    while (!rest.empty() && !done) {
        auto chunk = rest.first(std::min(step, rest.size()));
        rest = rest.subspan(chunk.size());
        downloadedBytes += chunk.size();
        if (!Guarded([&] { return onChunk(chunk); })) Abort(kRejected);
    }
}

void Transfer::Complete(TransferResult result) {
    responseCode = result.responseCode;
    responseHeaders = std::move(result.headers);
    networkError = result.networkError;
    httpError = !networkError && responseCode >= 400;
    error = std::move(result.error);
    done = true;
    buffer.done_ = true;
    ReleasePending();
    RunCompleted();
}

// Released outside the lock: the main thread's queue is woken by it.
void Transfer::ReleasePending() {
    std::unique_ptr<MainThread::Pending> pending;
    std::lock_guard lock(mutex_);
    pending = std::move(pending_);
}

void Transfer::RunCompleted() {
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& handler : handlers) Guarded([&] { return handler(), true; });
}

}  // namespace platform::net::detail
