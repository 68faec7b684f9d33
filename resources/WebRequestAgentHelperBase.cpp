/*
 * Marks the helper's object on waking, so scene changes spare it.
 */
#include "resources/WebRequestAgentHelperBase.h"

#include "platform/SceneObject.h"

namespace resources {

void WebRequestAgentHelperBase::Awake() {
    gameObject().DontDestroyOnLoad();
}

}  // namespace resources
