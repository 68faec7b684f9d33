/*
 * Passes changes of a behaviour's enabled flag on to the world and its routines' stop to the
 * scheduler.
 */
#include "platform/Behaviour.h"

#include "platform/RoutineScheduler.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive or dying object just the flag changes, and the world is not told.
    if (!gameObject().activeInHierarchy() || IsDestroying()) return;
    if (enabled) {
        World::Get().Enable(*this);
    } else {
        World::Get().Disable(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && live_; }

void Behaviour::StopAllRoutines() { RoutineScheduler::Get().StopHost(this); }

}  // namespace platform
