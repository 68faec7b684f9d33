/*
 * Declares the agent that stands between the manager's task pool and a request helper. The owner
 * subscribes to the three public events, calls Initialize before the first Start, and then cycles
 * through Start, Update and Reset until Shutdown. The start event is raised before the request
 * goes out; success or failure follows unless Reset cuts the task short.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Delegate.h"
#include "platform/Ref.h"
#include "resources/ITaskAgent.h"
#include "resources/WebRequestAgentHelperBase.h"
#include "resources/WebRequestTask.h"

namespace resources {

// Works on one web request at a time through its helper and applies the request's time-out, counted in
// unscaled seconds from the start.
class WebRequestAgent final : public ITaskAgent<WebRequestTask> {
public:
    explicit WebRequestAgent(WebRequestAgentHelperBase* helper);

    float FreeWaitTimes() const override { return freeWaitTimes_; }
    void SetFreeWaitTimes(float seconds) override { freeWaitTimes_ = seconds; }
    const std::shared_ptr<WebRequestTask>& Task() const override { return task_; }
    float WaitTime() const { return waitTime_; }

    void Initialize() override;
    StartTaskStatus Start(std::shared_ptr<WebRequestTask> task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

    platform::Event<void(WebRequestAgent&)> WebRequestAgentStart;
    platform::Event<void(WebRequestAgent&, const std::vector<std::uint8_t>& responseBytes)>
        WebRequestAgentSuccess;
    platform::Event<void(WebRequestAgent&, const std::string& errorMessage)> WebRequestAgentFailure;

private:
    void OnHelperComplete(IWebRequestAgentHelper& sender, const WebRequestAgentHelperCompleteEventArgs& e);
    void OnHelperError(IWebRequestAgentHelper& sender, const WebRequestAgentHelperErrorEventArgs& e);
    void Fail(const std::string& errorMessage);
    IWebRequestAgentHelper::CompleteHandler CompleteHandler();
    IWebRequestAgentHelper::ErrorHandler ErrorHandler();

    // Tested before each use, although the constructor refuses null.
    platform::Ref<WebRequestAgentHelperBase> helper_;
    // Set by Start and kept after the task ends; only Reset empties it.
    std::shared_ptr<WebRequestTask> task_;
    // Unscaled seconds, added up only while the task is Doing.
    float waitTime_ = 0.0f;
    // Zeroed by Initialize and otherwise left to the caller; the agent doesn't count it up itself.
    float freeWaitTimes_ = 0.0f;
};

}  // namespace resources
