#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/ColliderShape.h"

namespace platform::detail {

// True when every axis of the scale is far enough from zero to give a shape that can touch anything.
bool UsableScale(const glm::vec3& scale);
// The Bullet shape of a collider under a scale (its absolute lossy scale), centred on its own origin.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const glm::vec3& scale);

}  // namespace platform::detail
