#pragma once

#include <cstdint>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// Boss strength, keyed by a boss level's enemy_Level.
struct BossCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t HP = 0;
    std::int32_t ATTACK = 0;
    QUELLMOOR_FIELDS(BossCfgConfig, id, HP, ATTACK)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
