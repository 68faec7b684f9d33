#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "resources/HttpHeaders.h"
#include "resources/TaskInfo.h"
#include "resources/TaskPool.h"
#include "resources/WebRequestAgent.h"
#include "resources/WebRequestTask.h"

namespace resources {

// Queues GET and POST requests as tasks, runs them through at most WorkingTaskCapacity agents made on
// demand and reports each one's start (code 0), response (1) or failure (2, "Timeout" on time-out) to its
// result callback. A callback that throws is logged and its agent goes on with the next request.
class WebRequestManager final : public platform::Behaviour {
public:
    using ResultCallBack = TaskBase::ResultCallBackType;

    static constexpr const char* kObjectName = "WebRequestManager";
    static constexpr float kDefaultTimeout = 30.0f;

    // The manager on the object "WebRequestManager", made when there is none.
    static WebRequestManager& Instance();

    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds) { timeout_ = seconds; }
    int WorkingTaskCapacity() const { return pool_->Capacity(); }
    void SetWorkingTaskCapacity(int capacity) { pool_->SetCapacity(capacity); }
    int TotalAgentCount() const { return pool_->TotalAgentCount(); }
    int FreeAgentCount() const { return pool_->FreeAgentCount(); }
    int WorkingAgentCount() const { return pool_->WorkingAgentCount(); }
    int WaitingTaskCount() const { return pool_->WaitingTaskCount(); }

    // Each form answers the new task's serial id. An empty address raises "无效的web地址".
    int AddWebRequest(const std::string& uri, ResultCallBack resultCallBack);
    int AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData,
                      ResultCallBack resultCallBack);
    int AddWebRequest(const std::string& uri, int priority, ResultCallBack resultCallBack);
    int AddWebRequest(const std::string& uri, std::any userData, ResultCallBack resultCallBack);
    int AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData, int priority,
                      ResultCallBack resultCallBack);
    // An empty text is sent as a GET.
    int AddWebRequest(const std::string& uri, const std::string& postText, ResultCallBack resultCallBack,
                      std::any userData);
    // The object's JSON text is the body; none is sent as a GET. The extra headers go with this request
    // alone, after the manager's own.
    int AddWebRequest(const std::string& uri, const nlohmann::json* postObject, ResultCallBack resultCallBack,
                      std::any userData, const HttpHeaders* extraHeaders = nullptr);
    int AddWebRequest(const std::string& uri, const nlohmann::json* postObject, int priority,
                      ResultCallBack resultCallBack);
    // The core form.
    int AddWebRequest(const std::string& uri, std::optional<std::vector<std::uint8_t>> postData, int priority,
                      std::any userData, ResultCallBack resultCallBack,
                      const HttpHeaders* extraHeaders = nullptr);

    // Sent with every request queued from now on.
    void SetRequestHeader(const std::string& name, const std::string& value);
    void ClearRequestHeader();
    const std::optional<HttpHeaders>& RequestHeaders() const { return headers_; }

    bool RemoveWebRequest(int serialId) { return pool_->RemoveTask(serialId); }
    void RemoveAllWebRequests() { pool_->RemoveAllTasks(); }
    std::vector<TaskInfo> GetAllWebRequestInfos() const { return pool_->GetAllTaskInfos(); }
    // Stops everything and destroys the manager's object.
    void Shutdown();

    void Update() override;
    void OnDestroy() override;

private:
    void Initialize();
    void AddAgent();
    void OnAgentStart(WebRequestAgent& agent);
    void OnAgentSuccess(WebRequestAgent& agent, const std::vector<std::uint8_t>& responseBytes);
    void OnAgentFailure(WebRequestAgent& agent, const std::string& errorMessage);
    static std::optional<std::vector<std::uint8_t>> JsonBody(const std::string& uri,
                                                             const nlohmann::json* postObject, bool log);

    std::unique_ptr<TaskPool<WebRequestTask>> pool_ = std::make_unique<TaskPool<WebRequestTask>>();
    float timeout_ = kDefaultTimeout;
    std::optional<HttpHeaders> headers_;

    static inline platform::Ref<WebRequestManager> instance_;
};

}  // namespace resources
