#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
class Collider;
class Rigidbody;
}  // namespace platform

namespace game {

class Cannon_LAUNCH;

// The cannon's ball. Its cannon flies it; its first contact, with anything, ends the flight and releases its
// explosion, which does the damage.
class Cannonball : public platform::Behaviour {
public:
    platform::TreeRef<platform::Collider> collider;
    platform::TreeRef<platform::Transform> Effect_Boom;
    platform::TreeRef<platform::Transform> ori_Parent;
    platform::TreeRef<game::Cannon_LAUNCH> cannon_LAUNCH;

    platform::Ref<platform::Rigidbody> rigidbody;
    bool _landing = false;

    void Awake() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    // Ready for the next shot: the explosion back under the ball, the ball under its idle parent.
    void simulate_Refresh();
    // The flight ends and the explosion, when the ball has one, goes off.
    void boom_static();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();
};

}  // namespace game
