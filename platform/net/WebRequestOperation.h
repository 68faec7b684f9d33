#pragma once

#include <functional>
#include <memory>

namespace platform::net {

namespace detail {
struct Transfer;
}

// A sent request, as a routine or task awaits it: done once the request has ended, which is only ever
// seen on the main thread. A default-made operation is done.
class WebRequestOperation {
public:
    WebRequestOperation() = default;

    bool isDone() const;
    float progress() const;
    // Runs on the main thread when the request ends; at once when it already has. A disposed request runs
    // no handlers.
    void OnCompleted(std::function<void()> handler) const;

private:
    friend class WebRequest;
    explicit WebRequestOperation(std::shared_ptr<detail::Transfer> transfer)
        : transfer_(std::move(transfer)) {}
    std::shared_ptr<detail::Transfer> transfer_;
};

}  // namespace platform::net
