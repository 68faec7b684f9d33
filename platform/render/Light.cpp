/*
 * Keeps one list of the enabled lights, shared by the whole process, and answers the direction
 * towards the light from its first entry. Enabling appends and disabling removes, so when the
 * first light goes, the next one enabled takes over.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Transform.h"

QUELLMOOR_COMPONENT("Platform.Light", platform::Light, platform::Behaviour)

namespace platform {
namespace {

// Enabled lights in the order they were enabled.
std::vector<Light*>& Enabled() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

glm::vec3 Light::TowardsLight() {
    static const glm::vec3 kDefault = -(Transform::FromEuler(kDefaultEuler) * glm::vec3(0.0f, 0.0f, 1.0f));
    const auto& lights = Enabled();
    if (lights.empty()) return kDefault;
    // A light shines along its forward axis, so the direction towards it is that axis negated.
    return -(lights.front()->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
}

void Light::OnEnable() {
    Enabled().push_back(this);
}

void Light::OnDisable() {
    auto& lights = Enabled();
    // Keeps the order of the others, and with it which light comes first.
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

}  // namespace platform
