#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The handle of a load that runs over frames; copies share one operation. Routines and tasks can co_await it
// (it is done once isDone() answers true). Progress ends at exactly 1 when the operation is done, whether it
// succeeded or failed.
class AsyncOperation {
public:
    using CompletedHandler = std::function<void(const AsyncOperation&)>;

    AsyncOperation();

    bool isDone() const { return state_->done; }
    float progress() const { return state_->progress; }
    bool succeeded() const { return state_->done && state_->error.empty(); }
    const std::string& error() const { return state_->error; }

    // A scene load withheld from activation stays at its loaded progress and is not done until allowed again.
    bool allowSceneActivation() const { return state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { state_->allowSceneActivation = allow; }

    // Runs once, when the operation is done; at once when it already is.
    void AddCompletedHandler(CompletedHandler handler);

    // For the loader that drives the operation.
    void ReportProgress(float progress);  // kept below 1 until the operation is done
    void Complete();
    void Fail(const std::string& error);

    bool operator==(const AsyncOperation& other) const { return state_ == other.state_; }

private:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowSceneActivation = true;
        std::string error;
        std::vector<CompletedHandler> handlers;
    };
    void Finish();

    std::shared_ptr<State> state_;
};

}  // namespace platform
