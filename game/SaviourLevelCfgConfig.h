#pragma once

#include <cstdint>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// Saviour strength by level; Saviour_fragment is the stone price of the next level.
struct SaviourLevelCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t Star_level = 0;
    std::int32_t Saviour_fragment = 0;
    std::int32_t HP = 0;
    std::int32_t ATTACK = 0;
    QUELLMOOR_FIELDS(SaviourLevelCfgConfig, id, Star_level, Saviour_fragment, HP, ATTACK)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
