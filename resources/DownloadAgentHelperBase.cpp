/*
 * Marks the helper's object to outlive scene loads; a subclass overriding Awake must call this
 * version to keep that.
 */
#include "resources/DownloadAgentHelperBase.h"

#include "platform/SceneObject.h"

namespace resources {

void DownloadAgentHelperBase::Awake() {
    gameObject().DontDestroyOnLoad();
}

}  // namespace resources
