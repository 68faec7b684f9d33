/*
 * Forwards each query to the shared Transfer; an operation without one counts as finished, so
 * progress is 1 and a handler runs inside OnCompleted itself.
 */
#include "platform/net/WebRequestOperation.h"

#include "platform/net/detail/Transfer.h"

namespace platform::net {

bool WebRequestOperation::isDone() const {
    return !transfer_ || transfer_->done;
}

float WebRequestOperation::progress() const {
    return transfer_ ? transfer_->progress() : 1.0f;
}

void WebRequestOperation::OnCompleted(std::function<void()> handler) const {
    if (!transfer_) {
        handler();
        return;
    }
    transfer_->OnCompleted(std::move(handler));
}

}  // namespace platform::net
