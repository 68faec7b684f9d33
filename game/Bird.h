#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace platform

namespace game {

class Parabol;
class SimulateArrow;

// An archer's arrow. Its owner moves it; the arrow decides what a contact does. It has exactly one owner: a
// player's archer or an enemy archer.
class Bird : public platform::Behaviour {
public:
    platform::TreeRef<platform::TrailRenderer> trail;
    platform::TreeRef<platform::Collider> collider;
    platform::TreeRef<platform::Transform> Effect_Boom;
    platform::TreeRef<platform::Transform> ori_Parent;

    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<SimulateArrow> simulate;
    platform::Ref<Parabol> parabol;
    bool _landing = false;
    bool IsBoom_Prop = false;

    void Awake() override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();
};

}  // namespace game
