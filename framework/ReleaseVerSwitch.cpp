/*
 * Sets the scene object's active state once, in Start; a later change of the release flag has no
 * effect here.
 */
#include "framework/ReleaseVerSwitch.h"

#include "framework/GlobalData.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

QUELLMOOR_COMPONENT("framework.ReleaseVerSwitch", framework::ReleaseVerSwitch, platform::Behaviour)

namespace framework {

void ReleaseVerSwitch::Start() {
    gameObject().SetActive(!GlobalData::IsReleaseVersion());
}

}  // namespace framework
