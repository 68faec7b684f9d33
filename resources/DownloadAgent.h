/*
 * Declares the agent that carries one DownloadTask at a time from a transfer helper to a file on
 * disk. The owner drives it through Start, Update and Reset, while the helper's bytes, length,
 * completion and error events have matching private handlers. Results leave through four public
 * events, which the download manager turns into its own. The length counters and the file stream
 * are state of the current download, shared by these handlers.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/Delegate.h"
#include "platform/Ref.h"
#include "resources/DownloadAgentHelperBase.h"
#include "resources/DownloadTask.h"
#include "resources/ITaskAgent.h"

namespace resources {

// Works on one download at a time: writes the received bytes into "<path>.download", flushes it every
// FlushSize bytes, applies the time-out (unscaled seconds since the start, for the whole download) and moves
// the finished file over the target. Every download starts from byte 0; a partial file is not resumed.
class DownloadAgent final : public ITaskAgent<DownloadTask> {
public:
    explicit DownloadAgent(DownloadAgentHelperBase* helper);
    ~DownloadAgent() override;
    // Deleting the copy operations also suppresses the implicit moves, so an agent stays at one
    // address for life and is passed around by shared_ptr.
    DownloadAgent(const DownloadAgent&) = delete;
    DownloadAgent& operator=(const DownloadAgent&) = delete;

    float FreeWaitTimes() const override { return freeWaitTimes_; }
    void SetFreeWaitTimes(float seconds) override { freeWaitTimes_ = seconds; }
    // Returns a reference to the agent's own pointer; a caller that runs foreign code in between
    // should copy it, as the manager's handlers do.
    const std::shared_ptr<DownloadTask>& Task() const override { return task_; }

    float WaitTime() const { return waitTime_; }
    std::int64_t StartLength() const { return startLength_; }
    std::int64_t DownloadedLength() const { return downloadedLength_; }
    std::int64_t SavedLength() const { return savedLength_; }
    // Position in the whole file, not just in this transfer: a start of 0 with 300 bytes received
    // gives 300.
    std::int64_t CurrentLength() const { return startLength_ + downloadedLength_; }

    void Initialize() override;
    StartTaskStatus Start(std::shared_ptr<DownloadTask> task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;
    void Dispose();

    // The manager's handlers for all four events dereference Task(), so the task must still be set
    // while any of them is raised.
    platform::Event<void(DownloadAgent&)> DownloadAgentStart;
    // The delta is only the newly received part, which the manager adds to its speed counter; the
    // running total comes from CurrentLength().
    platform::Event<void(DownloadAgent&, int deltaLength)> DownloadAgentUpdate;
    platform::Event<void(DownloadAgent&, std::int64_t length)> DownloadAgentSuccess;
    platform::Event<void(DownloadAgent&, const std::string& errorMessage)> DownloadAgentFailure;

private:
    // The chunk in e points into the helper's buffer, so its bytes have to be used before this
    // handler returns.
    void OnUpdateBytes(IDownloadAgentHelper& sender, const DownloadAgentHelperUpdateBytesEventArgs& e);
    void OnUpdateLength(IDownloadAgentHelper& sender, const DownloadAgentHelperUpdateLengthEventArgs& e);
    void OnComplete(IDownloadAgentHelper& sender, const DownloadAgentHelperCompleteEventArgs& e);
    void OnError(IDownloadAgentHelper& sender, const DownloadAgentHelperErrorEventArgs& e);
    void Fail(bool deleteDownloading, const std::string& errorMessage);
    void Succeed(std::int64_t length);
    void CloseFile();
    std::string TempPath() const;

    IDownloadAgentHelper::UpdateBytesHandler UpdateBytesHandler();
    IDownloadAgentHelper::UpdateLengthHandler UpdateLengthHandler();
    IDownloadAgentHelper::CompleteHandler CompleteHandler();
    IDownloadAgentHelper::ErrorHandler ErrorHandler();

    platform::Ref<DownloadAgentHelperBase> helper_;
    std::shared_ptr<DownloadTask> task_;
    // Being optional, it lets an agent exist without an open file.
    std::optional<std::ofstream> fileStream_;
    std::int64_t waitFlushSize_ = 0;
    float waitTime_ = 0.0f;
    std::int64_t startLength_ = 0;
    std::int64_t downloadedLength_ = 0;
    std::int64_t savedLength_ = 0;
    bool disposed_ = false;
    float freeWaitTimes_ = 0.0f;
};

}  // namespace resources
