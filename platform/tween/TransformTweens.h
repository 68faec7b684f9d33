#pragma once

#include <glm/glm.hpp>

#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/Tween.h"

namespace platform {

// Tweens of a transform's pose. Each has the transform as its target: it dies with the object and a kill by
// target (DOKill) finds it.
Tween DOMove(Transform& transform, const glm::vec3& end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOMoveZ(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, const glm::vec3& end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOLocalMoveZ(Transform& transform, float end, float duration);

// To Euler angles in degrees, the shortest way by default.
Tween DORotate(Transform& transform, const glm::vec3& endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const glm::vec3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Transform& transform, const glm::vec3& end, float duration);
Tween DOScale(Transform& transform, float end, float duration);
Tween DOScaleX(Transform& transform, float end, float duration);
Tween DOScaleY(Transform& transform, float end, float duration);
Tween DOScaleZ(Transform& transform, float end, float duration);

// Shakes of the local position or rotation (strength in units or degrees, per axis), vibrato shakes a
// second, each turned by up to randomness degrees; they end where they started.
Tween DOShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// Kills the tweens whose target is the object (a transform, a graphic, ...); returns how many.
int DOKill(const Object& target, bool complete = false);

}  // namespace platform
