/*
 * Keeps its scene object alive when another scene is loaded.
 */
#include "resources/ResourcesMono.h"

#include "platform/SceneObject.h"

namespace resources {

void ResourcesMono::Awake() {
    gameObject().DontDestroyOnLoad();
}

}  // namespace resources
