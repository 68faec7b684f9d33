/*
 * Turns web requests into pool tasks and reports their progress to the callers' callbacks. The
 * AddWebRequest forms end in the core one, which adds an agent if needed, builds the task with the
 * headers and time-out in force and queues it. From then on Update drives the pool, the agents
 * raise start, success or failure, and the OnAgent handlers wrap these in a record, pass it to the
 * callback through Report and clear it. Instance finds or makes the manager whose pool, headers
 * and time-out the requests share.
 */
#include "resources/WebRequestManager.h"

#include <exception>
#include <utility>

#include "framework/CLog.h"
#include "framework/GameFrameworkException.h"
#include "framework/Helper.h"
#include "framework/Utility.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "resources/WebRequestAgentHelper.h"
#include "resources/WebRequestEventArgs.h"

namespace resources {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Game code runs in the callback; whatever it throws must not keep the agent from ending its task.
void Report(const WebRequestTask& task, int code, const framework::GameFrameworkEventArgs& args) {
    // A task without a callback runs all the same; its outcome is just not reported.
    if (!task.ResultCallBack()) return;
    try {
        task.ResultCallBack()(code, args);
    } catch (const std::exception& e) {
        framework::CLog::Error(framework::Utility::Text::Format(
            "Web request callback failed: [{0}] code {1}: {2}", task.WebRequestUri(), code, e.what()));
    } catch (...) {
        framework::CLog::Error(framework::Utility::Text::Format("Web request callback failed: [{0}] code {1}",
                                                                task.WebRequestUri(), code));
    }
}

}  // namespace

WebRequestManager& WebRequestManager::Instance() {
    // Shutdown empties instance_, so the call after it searches for the object again.
    if (instance_) return *instance_;
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (!object) object = platform::SceneObject::Create(kObjectName);
    WebRequestManager* manager = object->GetComponent<WebRequestManager>();
    if (!manager) {
        manager = object->AddComponent<WebRequestManager>();
        // Only for a component made here; one found on the object keeps the pool it has, which the
        // member initialiser supplies at the latest.
        manager->Initialize();
    }
    object->DontDestroyOnLoad();
    instance_ = manager;
    return *manager;
}

void WebRequestManager::Initialize() {
    pool_ = std::make_unique<TaskPool<WebRequestTask>>();
    timeout_ = kDefaultTimeout;
}

int WebRequestManager::AddWebRequest(const std::string& uri, ResultCallBack resultCallBack) {
    return AddWebRequest(uri, std::nullopt, 0, std::any(), std::move(resultCallBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData,
                                     ResultCallBack resultCallBack) {
    // The optional holds a value even for an empty vector, so this form stays a POST; a GET needs
    // the body to be missing.
    return AddWebRequest(uri, std::optional(std::move(postData)), 0, std::any(), std::move(resultCallBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, int priority, ResultCallBack resultCallBack) {
    return AddWebRequest(uri, std::nullopt, priority, std::any(), std::move(resultCallBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, std::any userData,
                                     ResultCallBack resultCallBack) {
    return AddWebRequest(uri, std::nullopt, 0, std::move(userData), std::move(resultCallBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData, int priority,
                                     ResultCallBack resultCallBack) {
    return AddWebRequest(uri, std::optional(std::move(postData)), priority, std::any(),
                         std::move(resultCallBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, const std::string& postText,
                                     ResultCallBack resultCallBack, std::any userData) {
    std::optional<std::vector<std::uint8_t>> body;
    if (!postText.empty()) body = Bytes(postText);
    return AddWebRequest(uri, std::move(body), 0, std::move(userData), std::move(resultCallBack));
}

int WebRequestManager::AddWebRequest(const std::string& uri, const nlohmann::json* postObject,
                                     ResultCallBack resultCallBack, std::any userData,
                                     const HttpHeaders* extraHeaders) {
    return AddWebRequest(uri, JsonBody(uri, postObject, true), 0, std::move(userData),
                         std::move(resultCallBack), extraHeaders);
}

int WebRequestManager::AddWebRequest(const std::string& uri, const nlohmann::json* postObject, int priority,
                                     ResultCallBack resultCallBack) {
    return AddWebRequest(uri, JsonBody(uri, postObject, false), priority, std::any(),
                         std::move(resultCallBack));
}

// The body may hold a player's data or account details, so the log names only the address and the size.
std::optional<std::vector<std::uint8_t>> WebRequestManager::JsonBody(const std::string& uri,
                                                                     const nlohmann::json* postObject,
                                                                     bool log) {
    // A null pointer means no body, while a JSON null is one: it dumps to the four bytes of "null"
    // and goes out as a POST.
    if (!postObject) return std::nullopt;
    // dump throws when a string isn't valid UTF-8; nothing has been queued by then.
    std::vector<std::uint8_t> body = Bytes(postObject->dump());
    if (log)
        framework::CLog::Log(
            framework::Utility::Text::Format("AddWebRequest:{0} ({1} bytes)", uri, body.size()));
    return body;
}

int WebRequestManager::AddWebRequest(const std::string& uri,
                                     std::optional<std::vector<std::uint8_t>> postData, int priority,
                                     std::any userData, ResultCallBack resultCallBack,
                                     const HttpHeaders* extraHeaders) {
    if (uri.empty()) throw framework::GameFrameworkException("无效的web地址");
    // Tasks are handed to agents in the next Update: a burst queued within one frame must count the tasks
    // still waiting, or every request of it would wait for one agent (AddAgent keeps to the capacity).
    if (WaitingTaskCount() >= FreeAgentCount()) AddAgent();
    // Works on a copy, so the extra headers stay out of later requests. An extra header replaces
    // the manager's value of the same name: with "Accept" set to a and an extra "Accept" of b,
    // this task gets b and headers_ keeps a.
    std::optional<HttpHeaders> headers = headers_;
    if (extraHeaders) {
        if (!headers) headers.emplace();
        for (const auto& [name, value] : *extraHeaders) (*headers)[name] = value;
    }
    // The time-out is read now, so a later SetTimeout affects only requests queued after it.
    auto task = WebRequestTask::Create(uri, std::move(postData), priority, timeout_, std::move(userData),
                                       std::move(resultCallBack), headers ? &*headers : nullptr);
    // Read before the move below leaves task empty.
    const int serialId = task->SerialId();
    pool_->AddTask(std::move(task));
    return serialId;
}

// Runs before the new task is queued. Take two requests in one frame and no agent yet: the first
// sees 0 waiting and 0 free and adds an agent, the second sees 1 and 1 and adds another. With 0
// waiting and 1 free, the idle agent is enough and this isn't called.
void WebRequestManager::AddAgent() {
    if (TotalAgentCount() >= WorkingTaskCapacity()) {
        framework::CLog::LogCode(framework::Utility::Text::Format(
            "当前任务池最大任务代理数量为[{0}],已达到最大上线", WorkingTaskCapacity()));
        // The request that asked is still queued and waits for an agent to come free.
        return;
    }
    auto* helper = framework::Helper::CreateHelper<WebRequestAgentHelper>();
    auto agent = std::make_shared<WebRequestAgent>(helper);
    // All three events are hooked up before the pool takes the agent, so no start goes unreported.
    agent->WebRequestAgentStart.Add(
        platform::Delegate<void(WebRequestAgent&)>::Bind(this, &WebRequestManager::OnAgentStart));
    agent->WebRequestAgentSuccess.Add(
        platform::Delegate<void(WebRequestAgent&, const std::vector<std::uint8_t>&)>::Bind(
            this, &WebRequestManager::OnAgentSuccess));
    agent->WebRequestAgentFailure.Add(platform::Delegate<void(WebRequestAgent&, const std::string&)>::Bind(
        this, &WebRequestManager::OnAgentFailure));
    pool_->AddAgent(std::move(agent));
}

void WebRequestManager::SetRequestHeader(const std::string& name, const std::string& value) {
    if (!headers_) headers_.emplace();
    (*headers_)[name] = value;
}

void WebRequestManager::ClearRequestHeader() {
    // Leaves an empty map rather than an unset optional, if a header was set before.
    if (headers_) headers_->clear();
}

void WebRequestManager::OnAgentStart(WebRequestAgent& agent) {
    // A copy of the pointer, as Task returns a reference into the agent: the callback may reset
    // the agent, and Report still reads the task when it logs an exception.
    const auto task = agent.Task();
    auto args = WebRequestStartEventArgs::Create(task->SerialId(), task->WebRequestUri(), task->UserData());
    Report(*task, 0, args);
    args.Clear();
}

void WebRequestManager::OnAgentSuccess(WebRequestAgent& agent,
                                       const std::vector<std::uint8_t>& responseBytes) {
    const auto task = agent.Task();
    // Create takes the bytes by value, so the record later clears its own copy and not the
    // helper's.
    auto args = WebRequestSuccessEventArgs::Create(task->SerialId(), task->WebRequestUri(), responseBytes,
                                                   task->UserData());
    Report(*task, 1, args);
    args.Clear();
}

void WebRequestManager::OnAgentFailure(WebRequestAgent& agent, const std::string& errorMessage) {
    const auto task = agent.Task();
    auto args = WebRequestFailureEventArgs::Create(task->SerialId(), task->WebRequestUri(), errorMessage,
                                                   task->UserData());
    Report(*task, 2, args);
    args.Clear();
}

void WebRequestManager::Update() {
    // The agents count their time-outs with the second, unscaled value, so a request also times
    // out while game time is slowed or stopped.
    pool_->Update(platform::Time::deltaTime(), platform::Time::unscaledDeltaTime());
}

void WebRequestManager::Shutdown() {
    pool_->Shutdown();
    instance_.Reset();
    // Leads to OnDestroy, which calls the pool's Shutdown a second time.
    platform::Destroy(&gameObject());
}

void WebRequestManager::OnDestroy() {
    // Covers an object that is destroyed without a call to Shutdown.
    if (pool_) pool_->Shutdown();
}

}  // namespace resources
