#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "framework/MsgDispatcher.h"
#include "game/HomingFlight.h"
#include "game/HomingTarget.h"
#include "game/NormalShot.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

class Cannonball;

// Saviour 1's cannon on the player's side. Its saviour's skill shows it, the enemy's shot hides it; while it
// is shown it fires one ball with every player shot, by the archers' normal and homing rules. It has no hit
// points and never dies.
class Cannon_LAUNCH : public platform::Behaviour,
                      public NormalShotFields,
                      public HomingLineFields,
                      public HomingTargetFields {
public:
    static constexpr float kBallScale = 3.5f;
    static constexpr float kHomingClock = 1.1f;
    static constexpr float kArcHeight = 150.0f;
    static constexpr float kArcFactor = 0.5f;
    static constexpr float kFallHandOver = 0.5f;

    platform::TreeRef<game::Cannonball> cannonball;
    platform::TreeRef<platform::Transform> Attack_Trans;
    platform::TreeRef<platform::Transform> start_Point;
    platform::TreeRef<platform::Transform> Cannon_Waist;

    bool _IsNormal = false;
    bool _IsFind = false;
    bool sw = false;
    float speed = 0.5f;
    float ballisticOffset = 0.5f;
    bool Camera_Move_Lock = true;
    bool isDead = false;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void onLaunch(const framework::MsgArgs& args);
    void onCHANGEWAIST_ROTATE(const framework::MsgArgs& args);
    void onREFRESH(const framework::MsgArgs& args);

    void PlaceBall();
    void Normal_LAUNCH(bool reducedPower);
    void Normal_Move(float step);
    void Find_LAUNCH();
    // The homing target; false when there is none.
    bool ChooseTarget();
    void Find_Move(float step);
    glm::vec3 AddBallisticOffset(float L, float D);
};

}  // namespace game
