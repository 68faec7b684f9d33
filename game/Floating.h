#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
class Rigidbody;
class SceneObject;
}  // namespace platform

namespace game {

// The hot-air balloon that carries enemy archers. It sways while it floats; struck by the player's arrow it
// bursts, its riders die and it sinks; landing on the enemy fortress it knocks blocks loose, and a balloon
// that explodes on landing also pushes the block it touches.
class Floating : public platform::Behaviour {
public:
    static constexpr float kSwaySpeed = 1.5f;
    static constexpr float kSwayTurn = 20.0f;
    static constexpr float kSwayTilt = 15.0f;
    static constexpr float kSwayTiltCentre = 5.0f;
    static constexpr float kBobHeight = 10.0f;
    static constexpr float kBobCentre = 5.0f;
    static constexpr float kSinkDepth = 60.0f;
    static constexpr float kSinkSeconds = 3.0f;
    static constexpr float kBlockFadeSeconds = 5.0f;
    static constexpr float kBasketSeconds = 2.0f;
    static constexpr float kLandingPush = 5.0f;

    platform::TreeRef<platform::Transform> hot_air_Q;
    platform::TreeRef<platform::Transform> hot_air_D;
    platform::TreeRef<platform::Rigidbody> hot_air_D_Rigid;
    platform::TreeRef<platform::Rigidbody> rigidbody;
    platform::TreeRef<platform::Transform> Explosion_Effect;
    platform::TreeRef<platform::Transform> Down_Explosion_Effect;
    std::vector<platform::TreeRef<platform::Transform>> EnemyS;
    std::vector<platform::TreeRef<platform::Rigidbody>> bricks_RB_List;
    bool IsBoom_HotAir = false;

    bool IsDead = false;
    bool isDown = false;
    float pos_Y = 0.0f;
    float perRadian = 20.0f;
    float perRadian_X = 20.0f;
    glm::vec3 rotate{0.0f};
    glm::vec3 posit{0.0f};

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    // The balloon bursts: its riders die at once and it sinks.
    void Strike();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void Land(platform::SceneObject& block);
    void Struck();
};

}  // namespace game
