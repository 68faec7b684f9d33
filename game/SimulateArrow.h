#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

class Bird;
class Hero_deadBody;

// One of the player's archers on the player's fortress. The game control pairs it with its arrow, gives it
// its hit points and revives it for each level.
class SimulateArrow : public platform::Behaviour {
public:
    // The archers are authored at this uniform scale; the level-up pulse swells them to kLevelUpScale.
    static constexpr float kNormalScale = 125.0f;
    static constexpr float kLevelUpScale = 155.0f;
    static constexpr float kLevelUpHalfSeconds = 0.3f;

    // Scene references, as paths from the archer's object.
    platform::TreeRef<platform::Transform> dead_Body;
    platform::TreeRef<platform::Transform> dead_Body_PropertyBlock;
    platform::TreeRef<platform::Transform> dead_Body__Mesh;
    platform::TreeRef<Hero_deadBody> hero_DeadBody;
    platform::TreeRef<platform::Transform> Leg;
    platform::TreeRef<platform::Transform> Waist;
    platform::TreeRef<platform::Transform> Arm;
    platform::TreeRef<platform::Transform> lookat;
    platform::TreeRef<platform::Transform> _Bow;
    platform::TreeRef<platform::Transform> Level_Up_Effect;
    platform::TreeRef<platform::Transform> _MeshBody;
    platform::TreeRef<platform::Transform> Show_Attack;
    platform::TreeRef<platform::Transform> start_Point;

    platform::Ref<Bird> bird;
    platform::Ref<platform::Transform> Attack_Trans;
    std::vector<platform::Ref<platform::Transform>> arrow_List;
    int hp = 100;
    bool isDead = true;
    bool is_UseProp = false;

    int HP() const { return hp; }
    void SetHP(int value) { hp = value; }
    bool Is_Use_BoomProp() const { return is_UseProp; }
    void SetIs_Use_BoomProp(bool value) { is_UseProp = value; }

    // The level-up pulse: the effect shows while the archer swells and shrinks back to its normal scale.
    void Show_LevelUp_Effect();
    const platform::Tween& LevelUpTween() const { return levelUp_; }

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    platform::Tween levelUp_;
};

}  // namespace game
