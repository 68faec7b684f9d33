/*
 * Describes one download as a task: Create fixes its path, address and limits, and code holding
 * the task reads them through const accessors. After that SetStatus changes the status alone, and
 * the other fields change only when Clear blanks them.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "resources/TaskBase.h"

namespace resources {

enum class DownloadTaskStatus : std::uint8_t { Todo = 0, Doing = 1, Done = 2, Error = 3 };

// One file to fetch from an address into a local path.
class DownloadTask final : public TaskBase {
public:
    // Serial ids count 1, 2, 3… for downloads alone.
    static std::shared_ptr<DownloadTask> Create(std::string path, std::string uri, int priority,
                                                int flushSize, float timeout, std::any userData,
                                                ResultCallBackType resultCallBack);

    DownloadTaskStatus Status() const { return status_; }
    void SetStatus(DownloadTaskStatus status) { status_ = status; }
    // The returned references point into the task, so they last no longer than it does and show an
    // empty string after Clear.
    const std::string& DownloadPath() const { return downloadPath_; }
    const std::string& DownloadUri() const { return downloadUri_; }
    // Bytes written between two flushes of the file.
    int FlushSize() const { return flushSize_; }
    float Timeout() const { return timeout_; }
    const std::any& UserData() const { return userData_; }

    std::optional<std::string> Description() const override { return downloadPath_; }
    void Clear() override;

private:
    DownloadTaskStatus status_ = DownloadTaskStatus::Todo;
    std::string downloadPath_;
    std::string downloadUri_;
    int flushSize_ = 0;
    float timeout_ = 0.0f;
    std::any userData_;

    // One counter shared by the whole program and raised without a lock, so two threads must not
    // call Create at once.
    static inline int serial_ = 0;
};

}  // namespace resources
