#include "resources/WebRequestTask.h"

#include <utility>

namespace resources {

std::shared_ptr<WebRequestTask> WebRequestTask::Create(std::string uri,
                                                       std::optional<std::vector<std::uint8_t>> postData,
                                                       int priority, float timeout, std::any userData,
                                                       ResultCallBackType resultCallBack,
                                                       const HttpHeaders* headers) {
    auto task = std::make_shared<WebRequestTask>();
    // The counter starts at 0 and is raised before use, so the first task gets id 1.
    task->Initialize(++serial_, priority, std::move(resultCallBack));
    task->webRequestUri_ = std::move(uri);
    task->postData_ = std::move(postData);
    task->timeout_ = timeout;
    task->userData_ = std::move(userData);
    // A null pointer leaves httpHead_ without a value, which stays distinguishable from an empty
    // table.
    if (headers) task->httpHead_ = *headers;
    return task;
}

void WebRequestTask::Clear() {
    TaskBase::Clear();
    status_ = WebRequestTaskStatus::Todo;
    userData_.reset();
    webRequestUri_.clear();
    postData_.reset();
    timeout_ = 0.0f;
}

}  // namespace resources
