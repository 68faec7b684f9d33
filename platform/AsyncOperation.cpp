/*
 * Drives an operation from progress reports to its single end, which Complete and Fail both reach
 * through Finish. The first of them wins; later calls and reports change nothing.
 */
#include "platform/AsyncOperation.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr float kBelowDone = 0.999f;

// One handler's standard exception is logged, so the handlers after it still run.
void RunHandler(const AsyncOperation::CompletedHandler& handler, const AsyncOperation& operation) {
    try {
        handler(operation);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a load completion handler: ") + e.what());
    }
}

}  // namespace

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::AddCompletedHandler(CompletedHandler handler) {
    if (state_->done) {
        RunHandler(handler, *this);
        return;
    }
    state_->handlers.push_back(std::move(handler));
}

void AsyncOperation::ReportProgress(float progress) {
    // Progress cannot fall or reach 1 early: at 0.5, a report of 0.3 leaves 0.5 and a report of 1
    // gives 0.999.
    if (!state_->done) state_->progress = std::clamp(progress, state_->progress, kBelowDone);
}

void AsyncOperation::Complete() {
    if (!state_->done) Finish();
}

void AsyncOperation::Fail(const std::string& error) {
    if (state_->done) return;
    // succeeded() tests for an empty error, so a failure without a message needs a text.
    state_->error = error.empty() ? "failed" : error;
    Finish();
}

void AsyncOperation::Finish() {
    state_->done = true;
    state_->progress = 1.0f;
    // The handlers leave the shared state before they run; one added by a running handler finds
    // done set and runs at once, without touching the list being walked.
    const auto handlers = std::move(state_->handlers);
    state_->handlers.clear();
    for (const auto& handler : handlers) RunHandler(handler, *this);
}

}  // namespace platform
