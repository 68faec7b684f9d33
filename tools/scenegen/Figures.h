#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "tools/scenegen/BattleDescription.h"
#include "tools/scenegen/LayerNames.h"
#include "tools/scenegen/TreeJson.h"

namespace scenegen {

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
    // A saviour place on its platform, switched off until the player owns the saviour.
    Json Saviour(const SaviourDescription& saviour) const;

    static constexpr float kEnemyScale = 1.3f;

private:
    struct Style;
    Json Figure(const std::string& name, const Style& style) const;

    const BattleDescription& d_;
    const LayerNames& layers_;
};

}  // namespace scenegen
