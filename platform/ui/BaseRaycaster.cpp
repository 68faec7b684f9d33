/*
 * Keeps one shared list of the enabled raycasters, in the order they were enabled. It holds plain
 * pointers and owns nothing, so OnDisable must run before a raycaster goes away.
 */
#include "platform/ui/BaseRaycaster.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<BaseRaycaster*>& Enabled() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

void BaseRaycaster::OnEnable() {
    Enabled().push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::enabledRaycasters() {
    return Enabled();
}

}  // namespace platform

#include "platform/ComponentRegistry.h"

QUELLMOOR_COMPONENT("Platform.BaseRaycaster", platform::BaseRaycaster, platform::Behaviour)
