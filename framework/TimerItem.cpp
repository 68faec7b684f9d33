#include "framework/TimerItem.h"

#include "framework/TimeModule.h"
#include "platform/Time.h"

namespace framework {

void TimerItem::AddTimer() {
    if (isComplete || !TimeModule::TimersRunning()) return;
    if (useTimeScale) {
        elapsed += platform::Time::deltaTime();
    } else {
        const float real = platform::Time::unscaledDeltaTime();
        if (real > TimeModule::kLongFrameSeconds) return;
        elapsed += real;
    }
    if (onUpdate) onUpdate(elapsed);
    if (elapsed >= duration) Fire();
}

void TimerItem::Fire() {
    if (onComplete) onComplete();
    if (isLoop) {
        elapsed -= duration;
    } else {
        isComplete = true;
    }
}

}  // namespace framework
