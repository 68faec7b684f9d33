/*
 * Fills a new download task in one go and puts it back to its blank state, leaving serial,
 * priority and callback to the base class.
 */
#include "resources/DownloadTask.h"

#include <utility>

namespace resources {

std::shared_ptr<DownloadTask> DownloadTask::Create(std::string path, std::string uri, int priority,
                                                   int flushSize, float timeout, std::any userData,
                                                   ResultCallBackType resultCallBack) {
    auto task = std::make_shared<DownloadTask>();
    // The counter is raised before use, so the first download gets 1 and the next 2; Clear does
    // not wind it back.
    task->Initialize(++serial_, priority, std::move(resultCallBack));
    task->status_ = DownloadTaskStatus::Todo;
    task->downloadPath_ = std::move(path);
    task->downloadUri_ = std::move(uri);
    task->flushSize_ = flushSize;
    task->timeout_ = timeout;
    task->userData_ = std::move(userData);
    return task;
}

void DownloadTask::Clear() {
    TaskBase::Clear();
    status_ = DownloadTaskStatus::Todo;
    downloadPath_.clear();
    downloadUri_.clear();
    userData_.reset();
    flushSize_ = 0;
    timeout_ = 0.0f;
}

}  // namespace resources
