/*
 * Downloads a whole file or a byte range and passes the data on in pieces as it arrives. The
 * Download forms choose the Range header and hand it to Send; the engine then feeds ReceiveData,
 * which raises the bytes and the length events for each non-empty chunk, while Update watches for
 * the end and raises complete or error. Handlers for all four events have to be in place before
 * Download, or nothing is sent. A finished request is reported every frame until Reset or the next
 * Send.
 */
#include "resources/WebRequestDownloadAgentHelper.h"

#include <algorithm>
#include <utility>

#include "framework/CLog.h"
#include "framework/Utility.h"
#include "platform/SceneObject.h"

namespace resources {

void WebRequestDownloadAgentHelper::AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler handler) {
    updateBytes_.Add(std::move(handler));
}
void WebRequestDownloadAgentHelper::RemoveDownloadAgentHelperUpdateBytes(const UpdateBytesHandler& handler) {
    updateBytes_.Remove(handler);
}
void WebRequestDownloadAgentHelper::AddDownloadAgentHelperUpdateLength(UpdateLengthHandler handler) {
    updateLength_.Add(std::move(handler));
}
void WebRequestDownloadAgentHelper::RemoveDownloadAgentHelperUpdateLength(
    const UpdateLengthHandler& handler) {
    updateLength_.Remove(handler);
}
void WebRequestDownloadAgentHelper::AddDownloadAgentHelperComplete(CompleteHandler handler) {
    complete_.Add(std::move(handler));
}
void WebRequestDownloadAgentHelper::RemoveDownloadAgentHelperComplete(const CompleteHandler& handler) {
    complete_.Remove(handler);
}
void WebRequestDownloadAgentHelper::AddDownloadAgentHelperError(ErrorHandler handler) {
    error_.Add(std::move(handler));
}
void WebRequestDownloadAgentHelper::RemoveDownloadAgentHelperError(const ErrorHandler& handler) {
    error_.Remove(handler);
}

bool WebRequestDownloadAgentHelper::HasHandlers() const {
    return !updateBytes_.Empty() && !updateLength_.Empty() && !complete_.Empty() && !error_.Empty();
}

void WebRequestDownloadAgentHelper::Download(const std::string& uri, const std::any& /*userData*/) {
    if (!HasHandlers()) {
        framework::CLog::Error("Download agent helper handler is invalid.");
        return;
    }
    Send(uri, "");
}

void WebRequestDownloadAgentHelper::Download(const std::string& uri, std::int64_t fromPosition,
                                             const std::any& /*userData*/) {
    if (!HasHandlers()) return;
    // The open end asks for the rest of the file: a start of 1000 gives "bytes=1000-", which skips
    // the first 1000 bytes.
    Send(uri, framework::Utility::Text::Format("bytes={0}-", fromPosition));
}

void WebRequestDownloadAgentHelper::Download(const std::string& uri, std::int64_t fromPosition,
                                             std::int64_t toPosition, const std::any& /*userData*/) {
    if (!HasHandlers()) {
        framework::CLog::Error("Download agent helper handler is invalid.");
        return;
    }
    // Both ends are inclusive in HTTP, so 0 and 499 give "bytes=0-499", 500 bytes in all.
    Send(uri, framework::Utility::Text::Format("bytes={0}-{1}", fromPosition, toPosition));
}

void WebRequestDownloadAgentHelper::Send(const std::string& uri, const std::string& range) {
    Reset();
    auto request = std::make_unique<platform::net::WebRequest>(uri, "GET");
    if (!range.empty()) request->SetRequestHeader("Range", range);
    platform::net::DownloadStream stream;
    // Ties the engine's chunk size to the buffer's, as ReceiveData copies each chunk into it
    // whole.
    stream.chunkSize = kCachedBytesLength;
    stream.onChunk = [this](std::span<const std::uint8_t> chunk) { return ReceiveData(chunk); };
    request->SetDownloadStream(std::move(stream));
    // Stored before the request is sent, because ReceiveData ignores chunks while request_ is
    // empty.
    request_ = std::move(request);
    request_->Send();
}

// Each chunk goes through the reusable buffer, as the engine's streaming handler hands it over.
bool WebRequestDownloadAgentHelper::ReceiveData(std::span<const std::uint8_t> chunk) {
    if (!request_ || chunk.empty()) return true;
    std::copy(chunk.begin(), chunk.end(), cachedBytes_.begin());
    const int length = static_cast<int>(chunk.size());
    // The length marks the fresh part of the buffer: after a chunk of 4096 bytes, one of 1500
    // overwrites only the first 1500 and leaves older data behind them.
    auto bytes = DownloadAgentHelperUpdateBytesEventArgs::Create(cachedBytes_, 0, length);
    updateBytes_.Invoke(*this, bytes);
    bytes.Clear();
    // Carries the size of this chunk, not a running total.
    auto delta = DownloadAgentHelperUpdateLengthEventArgs::Create(length);
    updateLength_.Invoke(*this, delta);
    delta.Clear();
    return true;
}

void WebRequestDownloadAgentHelper::Update() {
    if (!request_ || !request_->isDone()) return;
    if (request_->isNetworkError() || request_->isHttpError()) {
        // The first argument is true when the server refused the requested range, which sets that
        // case apart from other failures.
        auto args = DownloadAgentHelperErrorEventArgs::Create(
            request_->responseCode() == RangeNotSatisfiableErrorCode, request_->error());
        error_.Invoke(*this, args);
        args.Clear();
        return;
    }
    // The count is the request's own; a start position given to Download isn't added to it.
    auto args =
        DownloadAgentHelperCompleteEventArgs::Create(static_cast<std::int64_t>(request_->downloadedBytes()));
    complete_.Invoke(*this, args);
    args.Clear();
}

void WebRequestDownloadAgentHelper::Reset() {
    if (request_) {
        request_->Dispose();
        request_.reset();
    }
    // The buffer is wiped even when no request is held.
    cachedBytes_.fill(0);
}

void WebRequestDownloadAgentHelper::Dispose() {
    // After Shutdown the destroyed object calls in again through OnDestroy; only the first call
    // does the work.
    if (std::exchange(disposed_, true)) return;
    if (!request_) return;
    request_->Dispose();
    request_.reset();
}

void WebRequestDownloadAgentHelper::Shutdown() {
    Dispose();
    platform::Destroy(&gameObject());
}

void WebRequestDownloadAgentHelper::OnDestroy() {
    Dispose();
}

}  // namespace resources
