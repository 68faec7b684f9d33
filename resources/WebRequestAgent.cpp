/*
 * Carries one task from start to an ending: Start sends it through the helper, then the helper's
 * complete event, its error event or the time-out in Update ends it. Both failure routes meet in
 * Fail, which like OnHelperComplete first resets the helper, then sets the status, raises the
 * agent's event and marks the task done. Initialize has to come before Start, since it subscribes
 * the agent to the helper's events; Shutdown undoes that.
 */
#include "resources/WebRequestAgent.h"

#include <utility>

#include "framework/GameFrameworkException.h"

namespace resources {

WebRequestAgent::WebRequestAgent(WebRequestAgentHelperBase* helper) : helper_(helper) {
    if (!helper) throw framework::GameFrameworkException("Web request agent helper is invalid.");
}

// Binds afresh on each call. Shutdown can still remove what Initialize added, because both
// delegates name the same object and method.
IWebRequestAgentHelper::CompleteHandler WebRequestAgent::CompleteHandler() {
    return IWebRequestAgentHelper::CompleteHandler::Bind(this, &WebRequestAgent::OnHelperComplete);
}

IWebRequestAgentHelper::ErrorHandler WebRequestAgent::ErrorHandler() {
    return IWebRequestAgentHelper::ErrorHandler::Bind(this, &WebRequestAgent::OnHelperError);
}

void WebRequestAgent::Initialize() {
    freeWaitTimes_ = 0.0f;
    if (!helper_) return;
    helper_->AddWebRequestAgentHelperComplete(CompleteHandler());
    helper_->AddWebRequestAgentHelperError(ErrorHandler());
}

StartTaskStatus WebRequestAgent::Start(std::shared_ptr<WebRequestTask> task) {
    if (!task) throw framework::GameFrameworkException("Task is invalid.");
    task_ = task;
    task->SetStatus(WebRequestTaskStatus::Doing);
    WebRequestAgentStart.Invoke(*this);
    // The start callback may have removed the task; then there is nothing to send.
    if (task_ != task) return StartTaskStatus::Done;
    if (helper_) {
        if (task->GetPostData())
            helper_->Request(task->WebRequestUri(), *task->GetPostData(),
                             task->HttpHead() ? &*task->HttpHead() : nullptr);
        else
            helper_->Request(task->WebRequestUri(), task->HttpHead() ? &*task->HttpHead() : nullptr);
    }
    waitTime_ = 0.0f;
    return StartTaskStatus::CanResume;
}

void WebRequestAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    // An ended task stays in task_ until Reset, so the status check keeps it from timing out
    // afterwards.
    if (!task_ || task_->Status() != WebRequestTaskStatus::Doing) return;
    waitTime_ += realElapseSeconds;
    // Reaching the limit already counts: with a limit of 30 and steps of 0.5, the 60th call fails
    // the task.
    if (waitTime_ < task_->Timeout()) return;
    auto args = WebRequestAgentHelperErrorEventArgs::Create("Timeout");
    Fail(args.ErrorMessage());
    args.Clear();
}

// A local copy of the task: a callback may reset this agent, or hand it the next task, before it returns.
void WebRequestAgent::OnHelperComplete(IWebRequestAgentHelper& /*sender*/,
                                       const WebRequestAgentHelperCompleteEventArgs& e) {
    std::shared_ptr<WebRequestTask> task = task_;
    if (!task) return;
    // Drops the finished request before the handlers run, or the helper would report it again on
    // its next poll. The bytes in e belong to the record and outlive the request.
    if (helper_) helper_->Reset();
    task->SetStatus(WebRequestTaskStatus::Done);
    WebRequestAgentSuccess.Invoke(*this, e.GetWebResponseBytes());
    task->SetDone(true);
}

void WebRequestAgent::OnHelperError(IWebRequestAgentHelper& /*sender*/,
                                    const WebRequestAgentHelperErrorEventArgs& e) {
    Fail(e.ErrorMessage());
}

void WebRequestAgent::Fail(const std::string& errorMessage) {
    std::shared_ptr<WebRequestTask> task = task_;
    if (!task) return;
    if (helper_) helper_->Reset();
    task->SetStatus(WebRequestTaskStatus::Error);
    WebRequestAgentFailure.Invoke(*this, errorMessage);
    // Comes last, so the task counts as done only after the handlers have returned.
    task->SetDone(true);
}

// Stops the request and lets go of the task, but leaves the task's status and done flag as they
// are.
void WebRequestAgent::Reset() {
    if (helper_) helper_->Reset();
    task_.reset();
    waitTime_ = 0.0f;
}

void WebRequestAgent::Shutdown() {
    Reset();
    if (!helper_) return;
    helper_->RemoveWebRequestAgentHelperComplete(CompleteHandler());
    helper_->RemoveWebRequestAgentHelperError(ErrorHandler());
    helper_->Shutdown();
}

}  // namespace resources
