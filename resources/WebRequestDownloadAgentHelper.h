/*
 * Declares a scene component that fetches one file at a time and hands it out in pieces instead of
 * collecting it. The owner subscribes to all four events, calls one of the Download forms and
 * takes bytes and length events until complete or error arrives. Reset ends a download early and
 * also releases a finished one, so it is due after each result.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/net/WebRequest.h"
#include "resources/DownloadAgentHelperBase.h"

namespace resources {

// Streams an engine web request through one reusable 4096-byte buffer and polls it once a frame.
class WebRequestDownloadAgentHelper final : public DownloadAgentHelperBase {
public:
    // Sizes both cachedBytes_ and the chunks asked of the engine, so a change here keeps them in
    // step.
    static constexpr std::size_t kCachedBytesLength = 4096;

    void AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler handler) override;
    void RemoveDownloadAgentHelperUpdateBytes(const UpdateBytesHandler& handler) override;
    void AddDownloadAgentHelperUpdateLength(UpdateLengthHandler handler) override;
    void RemoveDownloadAgentHelperUpdateLength(const UpdateLengthHandler& handler) override;
    void AddDownloadAgentHelperComplete(CompleteHandler handler) override;
    void RemoveDownloadAgentHelperComplete(const CompleteHandler& handler) override;
    void AddDownloadAgentHelperError(ErrorHandler handler) override;
    void RemoveDownloadAgentHelperError(const ErrorHandler& handler) override;

    void Download(const std::string& uri, const std::any& userData) override;
    void Download(const std::string& uri, std::int64_t fromPosition, const std::any& userData) override;
    void Download(const std::string& uri, std::int64_t fromPosition, std::int64_t toPosition,
                  const std::any& userData) override;
    // Aborts the running request: it reports nothing more.
    void Reset() override;
    void Shutdown() override;
    // Releases the request as Reset does, but acts only once and leaves the buffer as it is.
    void Dispose();

    void Update() override;
    void OnDestroy() override;

private:
    bool HasHandlers() const;
    void Send(const std::string& uri, const std::string& range);
    // Returns true on every path, also for the chunks it skips.
    bool ReceiveData(std::span<const std::uint8_t> chunk);

    // Overwritten from the front by each chunk, so its contents hold only until the next one.
    std::array<std::uint8_t, kCachedBytesLength> cachedBytes_{};
    std::unique_ptr<platform::net::WebRequest> request_;
    bool disposed_ = false;
    platform::Event<void(IDownloadAgentHelper&, const DownloadAgentHelperUpdateBytesEventArgs&)> updateBytes_;
    platform::Event<void(IDownloadAgentHelper&, const DownloadAgentHelperUpdateLengthEventArgs&)>
        updateLength_;
    platform::Event<void(IDownloadAgentHelper&, const DownloadAgentHelperCompleteEventArgs&)> complete_;
    platform::Event<void(IDownloadAgentHelper&, const DownloadAgentHelperErrorEventArgs&)> error_;
};

}  // namespace resources
