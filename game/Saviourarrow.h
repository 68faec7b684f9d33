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

class Saviour;

// A saviour's arrow. Its saviour flies it; what a contact does depends on the saviour: saviour 1's arrow
// explodes (and flies on when it has no explosion), saviour 2's sticks into what it hit, saviour 3's bursts
// and vanishes. The damage is the enemies' own rule for the tag "saviourarrow" and the explosion's.
class Saviourarrow : public platform::Behaviour {
public:
    platform::TreeRef<platform::Collider> collider;
    platform::TreeRef<platform::Transform> Effect_Boom;
    platform::TreeRef<platform::Transform> ori_Parent;
    platform::TreeRef<game::Saviour> saviour;

    platform::Ref<platform::Rigidbody> rigidbody;
    bool _landing = false;

    void Awake() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    // Ready for the next shot: the explosion back under the arrow, the arrow under its idle parent.
    void SaviourArrow_Refresh();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    // The flight ends: the saviour stops moving the arrow and it takes no more hits.
    void Stop(Saviour& owner);
    void Explode();
};

}  // namespace game
