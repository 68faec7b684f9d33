#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/HttpHeaders.h"
#include "resources/TaskBase.h"

namespace resources {

enum class WebRequestTaskStatus : std::uint8_t { Todo = 0, Doing = 1, Done = 2, Error = 3 };

// One GET (no post data) or POST request for the web request manager.
class WebRequestTask final : public TaskBase {
public:
    // Serial ids count 1, 2, 3… for web requests alone. The headers, when given, are copied: later changes
    // of the caller's table do not reach the task.
    static std::shared_ptr<WebRequestTask> Create(std::string uri,
                                                  std::optional<std::vector<std::uint8_t>> postData,
                                                  int priority, float timeout, std::any userData,
                                                  ResultCallBackType resultCallBack,
                                                  const HttpHeaders* headers);

    WebRequestTaskStatus Status() const { return status_; }
    void SetStatus(WebRequestTaskStatus status) { status_ = status; }
    const std::string& WebRequestUri() const { return webRequestUri_; }
    const std::optional<std::vector<std::uint8_t>>& GetPostData() const { return postData_; }
    float Timeout() const { return timeout_; }
    const std::any& UserData() const { return userData_; }
    const std::optional<HttpHeaders>& HttpHead() const { return httpHead_; }

    std::optional<std::string> Description() const override { return webRequestUri_; }
    void Clear() override;

private:
    WebRequestTaskStatus status_ = WebRequestTaskStatus::Todo;
    std::string webRequestUri_;
    std::optional<std::vector<std::uint8_t>> postData_;
    float timeout_ = 0.0f;
    std::any userData_;
    std::optional<HttpHeaders> httpHead_;

    static inline int serial_ = 0;
};

}  // namespace resources
