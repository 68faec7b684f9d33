#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/SaviourCfgConfig.h"
#include "platform/Record.h"

namespace game {

// The player's saved progress. The field values here are those of a new player, so that a save written
// before a field existed takes the new player's value for it.
struct GameData {
    std::int32_t Fortress_Level = 1;          // the fortress stages 0 to Fortress_Level are shown
    std::int32_t Cur_Soldier_Count = 9;       // index of the player's last archer
    std::int32_t Cur_Max_Soldier_Count = 11;  // the highest archer index the shown stages hold
    std::int32_t Cur_Soldier_Level = 0;       // gear level of the archers
    std::int32_t level = 0;                   // zero-based level counter
    std::int32_t show_Level = 0;              // the level number shown and reported
    std::int32_t gold = 1500;
    std::int32_t stone = 0;
    std::int32_t boomprop_Count = 333333;
    std::int32_t Shop_LookADS_Count = 0;  // free shop videos watched today
    std::int32_t Shop_LookADS_Day = 0;    // day of the month the count was last reset
    // Absent in a save that has no list: the player's saviours then come from the saviour table.
    std::optional<std::vector<SaviourCfgConfig>> saviourList;
    QUELLMOOR_FIELDS(GameData, Fortress_Level, Cur_Soldier_Count, Cur_Max_Soldier_Count, Cur_Soldier_Level,
                     level, show_Level, gold, stone, boomprop_Count, Shop_LookADS_Count, Shop_LookADS_Day,
                     saviourList)
};

}  // namespace game

namespace nlohmann {
// A missing list is written as null and read back as missing.
template <>
struct adl_serializer<std::optional<std::vector<game::SaviourCfgConfig>>> {
    static void to_json(json& j, const std::optional<std::vector<game::SaviourCfgConfig>>& list) {
        if (list) {
            j = *list;
        } else {
            j = nullptr;
        }
    }
    static void from_json(const json& j, std::optional<std::vector<game::SaviourCfgConfig>>& list) {
        if (j.is_null()) {
            list.reset();
        } else {
            list = j.get<std::vector<game::SaviourCfgConfig>>();
        }
    }
};
}  // namespace nlohmann
