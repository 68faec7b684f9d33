#pragma once

#include <cstdint>
#include <vector>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// An end-of-level award.
struct ArardConfig : framework::BaseConfig {
    // Each holds a saviour id and an amount.
    using Pairs = std::vector<framework::BaseConfig::ListArrayInt>;

    std::int32_t id = 0;
    std::int32_t coinCount = 0;  // gold
    std::int32_t storCount = 0;  // stones
    Pairs debris;                // saviour id and fragments
    Pairs skill;                 // saviour id and skill charges
    QUELLMOOR_FIELDS(ArardConfig, id, coinCount, storCount, debris, skill)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
