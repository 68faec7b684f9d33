#pragma once

#include <cstdint>
#include <vector>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// An interstitial advert rule: 1 after a win, 2 after a loss, 3 on a restart.
struct BannerMoudleAConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t eventID = 0;
    std::int32_t moudle = 0;
    std::vector<std::int32_t>
        condition;  // the second element: the first one-based level that shows the advert
    QUELLMOOR_FIELDS(BannerMoudleAConfig, id, eventID, moudle, condition)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
