/*
 * Carries out one download task at a time through a helper. Initialize subscribes to the helper's
 * events and Start opens a temporary file and sends the request. The events then write bytes,
 * count progress and end in Succeed or Fail, while Update watches the time-out. Both endings set
 * the status, raise the agent's event and only then mark the task done. Reset must run before the
 * agent takes another task.
 */
#include "resources/DownloadAgent.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "framework/CLog.h"
#include "framework/GameFrameworkException.h"
#include "framework/Utility.h"
#include "platform/Value.h"

namespace resources {
namespace {

constexpr const char* kInternalError = "Internal download error.";

}  // namespace

DownloadAgent::DownloadAgent(DownloadAgentHelperBase* helper) : helper_(helper) {
    if (!helper) throw framework::GameFrameworkException("Download agent helper is invalid.");
}

// Covers an agent destroyed without Shutdown; after Shutdown, Dispose does nothing more.
DownloadAgent::~DownloadAgent() {
    Dispose();
}

// Initialize and Shutdown both get their handlers from these four methods, so what is removed
// names the same object and method as what was added.
IDownloadAgentHelper::UpdateBytesHandler DownloadAgent::UpdateBytesHandler() {
    return IDownloadAgentHelper::UpdateBytesHandler::Bind(this, &DownloadAgent::OnUpdateBytes);
}
IDownloadAgentHelper::UpdateLengthHandler DownloadAgent::UpdateLengthHandler() {
    return IDownloadAgentHelper::UpdateLengthHandler::Bind(this, &DownloadAgent::OnUpdateLength);
}
IDownloadAgentHelper::CompleteHandler DownloadAgent::CompleteHandler() {
    return IDownloadAgentHelper::CompleteHandler::Bind(this, &DownloadAgent::OnComplete);
}
IDownloadAgentHelper::ErrorHandler DownloadAgent::ErrorHandler() {
    return IDownloadAgentHelper::ErrorHandler::Bind(this, &DownloadAgent::OnError);
}

void DownloadAgent::Initialize() {
    if (!helper_) return;
    helper_->AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler());
    helper_->AddDownloadAgentHelperUpdateLength(UpdateLengthHandler());
    helper_->AddDownloadAgentHelperComplete(CompleteHandler());
    helper_->AddDownloadAgentHelperError(ErrorHandler());
}

// Needs a current task. "data/a.bin" gives "data/a.bin.download", in the same folder as the
// target, so the final rename stays inside one directory.
std::string DownloadAgent::TempPath() const {
    return framework::Utility::Text::Format("{0}.download", task_->DownloadPath());
}

StartTaskStatus DownloadAgent::Start(std::shared_ptr<DownloadTask> task) {
    if (!task) throw framework::GameFrameworkException("Task is invalid.");
    task_ = task;
    // Update counts time only in this status, so it is set before any work begins.
    task->SetStatus(DownloadTaskStatus::Doing);
    const std::string temp = TempPath();
    try {
        namespace fs = std::filesystem;
        // Leftovers of an earlier attempt are deleted, so each download writes its file from the
        // first byte.
        if (fs::exists(temp)) fs::remove(temp);
        const fs::path folder = fs::path(task->DownloadPath()).parent_path();
        if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);
        fileStream_.emplace();
        // Makes a failed open, write, flush or close throw, so that file errors reach the catch
        // blocks instead of passing silently.
        fileStream_->exceptions(std::ios::failbit | std::ios::badbit);
        fileStream_->open(temp, std::ios::binary | std::ios::trunc);
        // Only the lengths are cleared here; the flush and wait counters rely on Reset.
        savedLength_ = startLength_ = downloadedLength_ = 0;
        DownloadAgentStart.Invoke(*this);
        // The start handler may have removed the task; then there is nothing to fetch.
        if (task_ != task) return StartTaskStatus::Done;
        if (startLength_ > 0)
            helper_->Download(task->DownloadUri(), startLength_, task->UserData());
        else
            helper_->Download(task->DownloadUri(), task->UserData());
        return StartTaskStatus::CanResume;
    } catch (const std::exception& e) {
        framework::CLog::LogCode(std::string("exception=") + e.what());
        // Sends a failed start down the same path as a failed download: the task gets its error
        // status and the failure event is raised before this returns.
        Fail(false, e.what());
        return StartTaskStatus::UnknownError;
    }
}

// Counts real seconds and ignores the first parameter. The limit itself already fails: with a
// time-out of 30, a total of 29.9 goes on and 30.0 ends the task.
void DownloadAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    if (!task_ || task_->Status() != DownloadTaskStatus::Doing) return;
    waitTime_ += realElapseSeconds;
    if (waitTime_ < task_->Timeout()) return;
    framework::CLog::Log("任务超时了=" + platform::Value(waitTime_).ToString());
    Fail(false, "Timeout");
}

void DownloadAgent::OnUpdateBytes(IDownloadAgentHelper& /*sender*/,
                                  const DownloadAgentHelperUpdateBytesEventArgs& e) {
    // The stream is gone once the file has been closed, so bytes that arrive after that are
    // ignored.
    if (!task_ || !fileStream_) return;
    try {
        fileStream_->write(reinterpret_cast<const char*>(e.GetBytes().data() + e.Offset()), e.Length());
        waitFlushSize_ += e.Length();
        savedLength_ += e.Length();
        // Flushes once enough bytes have gathered, not per chunk. With a flush size of 1024, two
        // chunks of 600 give 1200, which flushes and restarts the count at 0.
        if (waitFlushSize_ >= task_->FlushSize()) {
            fileStream_->flush();
            waitFlushSize_ = 0;
        }
    } catch (const std::exception& e) {
        Fail(false, e.what());
    }
}

void DownloadAgent::OnUpdateLength(IDownloadAgentHelper& /*sender*/,
                                   const DownloadAgentHelperUpdateLengthEventArgs& e) {
    if (!task_) return;
    // Adds up the increments for progress only; OnComplete replaces the sum with the final length
    // and checks against savedLength_ instead.
    downloadedLength_ += e.DeltaLength();
    DownloadAgentUpdate.Invoke(*this, e.DeltaLength());
}

// A length that disagrees with the bytes written, or a file that cannot be moved into place, fails the
// download at once: the helper's request is over, so nothing would ever end it but the time-out.
void DownloadAgent::OnComplete(IDownloadAgentHelper& /*sender*/,
                               const DownloadAgentHelperCompleteEventArgs& e) {
    if (!task_) return;
    waitTime_ = 0.0f;
    downloadedLength_ = e.Length();
    // savedLength_ counts what was written to the file. From a start at 0, a reported length of
    // 1000 with 900 bytes written fails here, and the partial file never takes the target's name.
    if (e.Length() + startLength_ != savedLength_) {
        framework::CLog::Error(kInternalError);
        Fail(false, kInternalError);
        return;
    }
    if (helper_) helper_->Reset();
    const std::string temp = TempPath();
    try {
        // Closing comes before the rename: it writes out what is still buffered, and a file still
        // open cannot be renamed on every platform.
        CloseFile();
        std::filesystem::rename(temp, task_->DownloadPath());
    } catch (const std::exception& failure) {
        Fail(false, failure.what());
        return;
    }
    Succeed(e.Length());
}

void DownloadAgent::Succeed(std::int64_t length) {
    // Keeps the task alive for the last step, since a success handler may reset the agent and
    // clear task_.
    std::shared_ptr<DownloadTask> task = task_;
    task->SetStatus(DownloadTaskStatus::Done);
    DownloadAgentSuccess.Invoke(*this, length);
    task->SetDone(true);
}

void DownloadAgent::OnError(IDownloadAgentHelper& /*sender*/, const DownloadAgentHelperErrorEventArgs& e) {
    Fail(e.DeleteDownloading(), e.ErrorMessage());
}

// A local copy of the task: a handler may reset this agent before it returns.
void DownloadAgent::Fail(bool deleteDownloading, const std::string& errorMessage) {
    std::shared_ptr<DownloadTask> task = task_;
    // Without a task there is nothing to fail, so an error event that arrives after Reset raises
    // no event.
    if (!task) return;
    if (helper_) helper_->Reset();
    try {
        // Closed before the removal below, as an open file cannot be deleted on every platform.
        CloseFile();
    } catch (const std::exception&) {
        // The download has failed already; a failing close changes nothing.
    }
    if (deleteDownloading) {
        std::error_code ignored;
        // The error code overload does not throw over a missing or locked file, so the failure is
        // still reported.
        std::filesystem::remove(TempPath(), ignored);
    }
    task->SetStatus(DownloadTaskStatus::Error);
    DownloadAgentFailure.Invoke(*this, errorMessage);
    // Marked done after the event, so handlers see the error status while the task is not yet
    // done.
    task->SetDone(true);
}

void DownloadAgent::CloseFile() {
    if (!fileStream_) return;
    std::optional<std::ofstream> stream = std::move(fileStream_);
    // A moved-from optional still holds a value, so it has to be emptied by hand. Doing so before
    // the close means fileStream_ is empty even when the close throws.
    fileStream_.reset();
    stream->close();
}

// Returns the agent to idle without raising an event or changing the task's status. The temporary
// file stays on disk until a later Start for the same path deletes it.
void DownloadAgent::Reset() {
    if (helper_) helper_->Reset();
    try {
        CloseFile();
    } catch (const std::exception&) {
        // The file is given up.
    }
    task_.reset();
    waitFlushSize_ = 0;
    waitTime_ = 0.0f;
    startLength_ = downloadedLength_ = savedLength_ = 0;
}

void DownloadAgent::Dispose() {
    // The exchange lets only the first call through, since both Shutdown and the destructor come
    // here.
    if (std::exchange(disposed_, true)) return;
    // Destroying the stream closes the file without throwing, which matters because the destructor
    // runs this.
    fileStream_.reset();
}

void DownloadAgent::Shutdown() {
    if (helper_) helper_->Shutdown();
    Dispose();
    if (!helper_) return;
    // The helper is shut down first and the handlers come off last, so they are still attached
    // during its shutdown.
    helper_->RemoveDownloadAgentHelperUpdateBytes(UpdateBytesHandler());
    helper_->RemoveDownloadAgentHelperUpdateLength(UpdateLengthHandler());
    helper_->RemoveDownloadAgentHelperComplete(CompleteHandler());
    helper_->RemoveDownloadAgentHelperError(ErrorHandler());
}

}  // namespace resources
