#include "platform/assets/AsyncRequest.h"

#include <exception>

#include "platform/Log.h"

namespace platform {
namespace {

// A failing handler is logged like the engine does and the others still run.
void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    }
}

}  // namespace

void AsyncRequest::AddCompletion(std::function<void()> handler) {
    if (done_) {
        RunGuarded(handler);
        return;
    }
    handlers_.push_back(std::move(handler));
}

void AsyncRequest::Finish(std::string error) {
    error_ = std::move(error);
    done_ = true;
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (const auto& handler : handlers) RunGuarded(handler);
}

}  // namespace platform
