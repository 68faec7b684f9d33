/*
 * Keeps its own running angle, read from the transform once at start, so each frame overwrites any
 * outside rotation.
 */
#include "game/Rotate.h"

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QUELLMOOR_COMPONENT("game.Rotate", game::Rotate, platform::Behaviour)

namespace game {

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * platform::Time::deltaTime();
    transform().SetEulerAngles(angle);
}

}  // namespace game
