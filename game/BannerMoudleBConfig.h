#pragma once

#include <cstdint>
#include <vector>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// The interstitial advert rules of channel B, with the fields of the default rules.
struct BannerMoudleBConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t eventID = 0;
    std::int32_t moudle = 0;
    std::vector<std::int32_t> condition;
    QUELLMOOR_FIELDS(BannerMoudleBConfig, id, eventID, moudle, condition)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
