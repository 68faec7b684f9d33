#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Record.h"

namespace game {

// The saved record of the game's purchases.
struct IapData {
    // The bought product ids. A save that holds null here has no list; a save without the key keeps the
    // empty list of a new record.
    std::optional<std::vector<std::string>> buyProductList = std::vector<std::string>{};
    QUELLMOOR_FIELDS(IapData, buyProductList)
};

}  // namespace game

namespace nlohmann {
// A missing list is written as null and read back as missing.
template <>
struct adl_serializer<std::optional<std::vector<std::string>>> {
    static void to_json(json& j, const std::optional<std::vector<std::string>>& list) {
        if (list) {
            j = *list;
        } else {
            j = nullptr;
        }
    }
    static void from_json(const json& j, std::optional<std::vector<std::string>>& list) {
        if (j.is_null()) {
            list.reset();
        } else {
            list = j.get<std::vector<std::string>>();
        }
    }
};
}  // namespace nlohmann
