/*
 * Holds one row of effect settings, zero or empty until filled in, and hands out its `id` as the
 * row's unique key.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// An effect of the game.
struct EffectConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string res;
    double duration = 0.0;
    QUELLMOOR_FIELDS(EffectConfig, id, type, res, duration)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
