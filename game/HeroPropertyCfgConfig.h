#pragma once

#include <cstdint>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// Archer strength, keyed by the player's archer level + 1 or by a level's enemy_Level.
struct HeroPropertyCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t HP = 0;
    std::int32_t ATTACK = 0;
    std::int32_t level_up = 0;  // gold for the next gear level; 0 ends the upgrade
    std::int32_t power = 0;
    std::int32_t iten_power = 0;
    QUELLMOOR_FIELDS(HeroPropertyCfgConfig, id, HP, ATTACK, level_up, power, iten_power)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
