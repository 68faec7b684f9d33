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

class Boss;

// The boss's spear. Its boss flies it; every contact plays the hit sound, and only the floor ends the flight,
// so a spear passing over the player's side hits every unit on its way.
class bossarrow : public platform::Behaviour {
public:
    platform::TreeRef<platform::Collider> collider;
    platform::TreeRef<game::Boss> boss;

    platform::Ref<platform::Rigidbody> rigidbody;
    bool _landing = false;

    void Awake() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();
};

}  // namespace game
