#include "game/HomingFlight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "platform/Transform.h"

namespace game {

LineProgress AdvanceAlongLine(const glm::vec3& originPoint, const glm::vec3& aimPoint, float counter,
                              float speed, glm::vec3& myVirtualPosition) {
    const float L = glm::length(aimPoint - originPoint);
    const float D = glm::length(aimPoint - myVirtualPosition);
    const float t = L > 0.0f ? counter * speed / L : 1.0f;
    myVirtualPosition = glm::mix(originPoint, aimPoint, std::clamp(t, 0.0f, 1.0f));
    return {L, D};
}

float ArcShare(float L, float D) {
    return std::sin(glm::pi<float>() * (L - D) / L);
}

glm::vec3 Lifted(const glm::vec3& point, float h) {
    return point + glm::vec3(0.0f, h, 0.0f);
}

glm::vec3 AddFixedArc(const glm::vec3& myVirtualPosition, float L, float D, float& ballisticOffset,
                      float arcFactor, float arcHeight) {
    if (ballisticOffset <= 0.0f || L <= 0.0f) return myVirtualPosition;
    ballisticOffset = arcFactor;
    return Lifted(myVirtualPosition, arcHeight * ballisticOffset * ArcShare(L, D));
}

bool FallsAfter(float counter, float after, const glm::vec3& myPreviousPosition,
                const platform::Transform& shot) {
    return counter > after && myPreviousPosition.y > shot.position().y;
}

void HandCameraToEnemyOnFall(float counter, float after, const glm::vec3& myPreviousPosition,
                             const platform::Transform& shot, bool& Camera_Move_Lock) {
    if (!Camera_Move_Lock || !FallsAfter(counter, after, myPreviousPosition, shot)) return;
    if (const auto& camera = GameControl::I().Camera_Move)
        camera->move_Target = Move_Target::Is_Follow_enemy_Fortress;
    Camera_Move_Lock = false;
}

void LookBack(platform::Transform& shot, glm::vec3& myPreviousPosition) {
    shot.LookAt(myPreviousPosition);
    myPreviousPosition = shot.position();
}

}  // namespace game
