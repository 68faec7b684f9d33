/*
 * Hands a new tween core to the manager and returns a handle; both share ownership, so dropping
 * the handle does not stop the tween.
 */
#include "platform/tween/Tween.h"

#include "platform/Log.h"

namespace platform {

Tween Tween::Start(std::shared_ptr<detail::TweenCore> core) {
    TweenManager::Get().Add(core);
    return Tween(std::move(core));
}

Tween& Tween::From(bool relative) {
    if (!core_ || core_->killed()) return *this;
    if (!core_->MakeFrom(relative))
        Log::Warning("From() applies only to a value tween that has not started.");
    return *this;
}

}  // namespace platform
