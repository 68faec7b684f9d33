/*
 * Turns a press of the left button into OnMouseDown calls by casting a ray from the main camera
 * through the pointer. It ends quietly when there is no press, camera or hit.
 */
#include "platform/MouseDownEvents.h"

#include <vector>

#include "platform/Behaviour.h"
#include "platform/GuardedCall.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace platform {

void MouseDownEvents::Send() {
    if (!Input::GetMouseButtonDown(0)) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    const auto hit = Physics::Raycast(ray.origin, ray.direction);
    if (!hit) return;
    Ref<SceneObject> receiver(&hit->collider->gameObject());
    // Collected before the first call, since OnMouseDown may add or remove components and so upset
    // a loop over the live list.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : receiver->components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(b);
    for (const Ref<Behaviour>& behaviour : behaviours) {
        // An earlier handler may have destroyed or deactivated the object, which ends the round; a
        // single behaviour that has gone or been disabled is just skipped.
        if (!receiver || !receiver->activeInHierarchy()) return;
        if (!behaviour || behaviour->IsDestroying() || !behaviour->isActiveAndEnabled()) continue;
        GuardedCall(*receiver, [&] { behaviour->OnMouseDown(); });
    }
}

}  // namespace platform
