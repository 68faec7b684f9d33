#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// A saviour; the player's copies of these rows live in the save.
struct SaviourCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t SaviourID = 0;
    std::string Name;
    std::string describe;
    std::int32_t Normal_level = 0;  // current level, the key in SaviourLevelCfgConfig
    std::int32_t Attack = 0;
    std::int32_t HP = 0;
    std::int32_t UnLock_Level = 0;
    std::int32_t UnLock_Type = 0;
    std::int32_t NewChange = 0;
    std::int32_t Is_Own = 0;            // 1: owned
    std::int32_t Star_level = 0;        // the key in SaviourStarCfgConfig
    std::int32_t Saviour_fragment = 0;  // fragments held
    std::int32_t skill = 0;             // the key in SaviourSkillCfgConfig
    std::int32_t skill_count = 0;       // skill charges held
    QUELLMOOR_FIELDS(SaviourCfgConfig, id, SaviourID, Name, describe, Normal_level, Attack, HP, UnLock_Level,
                     UnLock_Type, NewChange, Is_Own, Star_level, Saviour_fragment, skill, skill_count)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
