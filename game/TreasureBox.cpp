/*
 * Gives a one-time reward for a hit by an object tagged selfarrow: the arrow is shrunk away, the
 * prop message goes out, and the box leaves play. Isdead guards the whole sequence.
 */
#include "game/TreasureBox.h"

#include <algorithm>

#include "framework/MsgDispatcher.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

QUELLMOOR_COMPONENT("game.TreasureBox", game::TreasureBox, platform::Behaviour)

namespace game {

void TreasureBox::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (Isdead || !other || !other->CompareTag(GameTags::selfarrow)) return;
    other->transform().SetLocalScale(glm::vec3(0.0f));
    // Set before the message is sent, so a further contact cannot grant a second prop.
    Isdead = true;
    framework::MsgDispatcher::SendMessage(GameEvent::ATKBOX_GETPROP);
    if (auto* collider = gameObject().GetComponent<platform::Collider>()) collider->SetEnabled(false);
    auto& targets = GameControl::I().Cur_Enemy_heros_List;
    // Shots pick their targets from this list, so an opened box must not stay in it.
    targets.erase(
        std::remove(targets.begin(), targets.end(), platform::Ref<platform::Transform>(&transform())),
        targets.end());
    gameObject().SetActive(false);
}

}  // namespace game
