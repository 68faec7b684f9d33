#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "tools/scenegen/BattleDescription.h"
#include "tools/scenegen/LayerNames.h"
#include "tools/scenegen/TreeJson.h"

namespace scenegen {

// The saviours' shots that wait outside the saviours, under the battle's root, at the world's scale.
struct SaviourShots {
    static inline const std::string kHolder = "Saviour_Attacks";
    static inline const std::string kSkillHolder = "Saviour2_Skill_Arrows";
    static inline const std::string kSkillTemplate = "Skill_Arrow";
    static inline const std::string kBallHolder = "Cannon_Balls";
    static inline const std::string kBall = "Cannonball";
    static inline const std::string kMagicExplosion = "Magic_Explosion";
    static inline const std::string kMagicAttack = "Magic_Attack";
    // The arrow of saviour id (1, 2, 3).
    static std::string Name(int id) { return "saviour_arrow_0" + std::to_string(id); }
};

// The units of the battle, standing with their feet at the given position: blocky figures with a bow, the
// nodes their components move, and the bodies they fall apart into.
class Figures {
public:
    Figures(const BattleDescription& description, const LayerNames& layers)
        : d_(description), layers_(layers) {}

    // One of the player's archer places, facing the enemy (-x). Authored at the model scale, so that the
    // scale the game gives the places is their normal size; its dead body waits inside it, switched off.
    Json PlayerArcher(const std::string& name, const glm::vec3& position) const;
    // An enemy archer facing the player (+x), at the scale the level set-up gives it.
    Json EnemyArcher(const std::string& name, const glm::vec3& position) const;
    // The boss: a big enemy with a spear.
    Json Boss(const glm::vec3& position) const;
    // A saviour place on its platform, switched off until the player owns the saviour; id is 1, 2 or 3.
    Json Saviour(const SaviourDescription& saviour, int id) const;

    static constexpr float kEnemyScale = 1.3f;
    // The boss and the saviours keep these scales when they fall, so they are authored at them.
    static constexpr float kBossScale = 5.5f;
    static constexpr float kSaviourScale = 2.5f;

private:
    struct Style;
    Json Figure(const std::string& name, const Style& style) const;
    // Parts of a saviour authored at u local units per world unit.
    Json Cannon(float u) const;
    Json MagicAttack(float u) const;

    const BattleDescription& d_;
    const LayerNames& layers_;
};

}  // namespace scenegen
