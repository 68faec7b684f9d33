#pragma once

#include <cstdint>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// The price of the next archer, keyed by the archer count + 1.
struct BuyHeroCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t herocost = 0;  // gold; 0 ends the upgrade
    std::int32_t self_power = 0;
    std::int32_t item_power = 0;
    QUELLMOOR_FIELDS(BuyHeroCfgConfig, id, herocost, self_power, item_power)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
