#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// The row of one level, keyed by the level counter + 1.
struct LevelCfgConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t enemy_Level = 0;              // row of the enemy archers' strength, and of the boss's
    std::int32_t enemy_Level2 = 0;             // above 0: a boss level
    std::string Error_rate;                    // planned misses and aimed shots per cycle, "L_R"
    std::int32_t win_award = 0;                // gold for a win
    std::int32_t lost_award = 0;               // gold for a loss
    std::string enemy_castle;                  // the enemy fortress template under "Prefabs/"
    std::int32_t hotair_R = 0;                 // 0 hides the red balloons
    std::int32_t hotair_B = 0;                 // 0 hides the blue balloons
    std::int32_t Box = 0;                      // 0 hides the treasure box
    std::int32_t enemy_power = 0;              // the enemy strength the main screen shows
    std::int32_t gameoverbox = 0;              // reward of the level: 0 none, 1 a treasure box, 2 a saviour
    std::vector<std::int32_t> gameoverbarard;  // the box's award ids, or the saviour's id first
    QUELLMOOR_FIELDS(LevelCfgConfig, id, enemy_Level, enemy_Level2, Error_rate, win_award, lost_award,
                     enemy_castle, hotair_R, hotair_B, Box, enemy_power, gameoverbox, gameoverbarard)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
