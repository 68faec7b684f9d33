#pragma once

#include <cstdint>
#include <vector>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// A saviour skill, keyed by the saviour's skill; the lists are indexed by star level - 1.
struct SaviourSkillCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::vector<std::int32_t> Damage;
    std::vector<std::int32_t> parameter;
    QUELLMOOR_FIELDS(SaviourSkillCfgConfig, id, Damage, parameter)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
