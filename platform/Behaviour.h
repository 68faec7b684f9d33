#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"

namespace platform {

struct Collision;
class Collider;
namespace detail {
struct RoutineState;
}

// A component with per-frame hooks. A subclass's hook replaces the base's.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnBecameInvisible() {}
    // The left mouse button went down over a collider of this object, seen through the main camera; in the
    // frame's input step.
    virtual void OnMouseDown() {}
    // Draws with platform::gui once a frame, in the render step after the UI canvases.
    virtual void OnGUI() {}

    // Stops every routine this behaviour hosts.
    void StopAllRoutines();

private:
    friend class World;
    friend class RoutineScheduler;
    mutable std::vector<std::shared_ptr<detail::RoutineState>> routines_;  // hosted here, for stopping them
    bool enabled_ = true;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int slot_ = -1;  // index in the world's list of live behaviours
};

}  // namespace platform
