/*
 * Destroys a scene object for the pools and ignores a null one.
 */
#include "resources/PoolObjectHelper.h"

#include "platform/SceneObject.h"

namespace resources {

void PoolObjectHelper::ReleaseUIForm(platform::SceneObject* object) {
    if (object) platform::Destroy(object);
}

}  // namespace resources
