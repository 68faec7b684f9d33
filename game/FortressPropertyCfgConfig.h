#pragma once

#include <cstdint>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// The price of the next castle level, keyed by the castle level + 1.
struct FortressPropertyCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t fortresscost = 0;  // gold; 0 ends the upgrade
    QUELLMOOR_FIELDS(FortressPropertyCfgConfig, id, fortresscost)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
