/*
 * A plain config record: its fields are handed by name to QUELLMOOR_FIELDS, and id serves as its
 * unique key, so two rows must not share an id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// A video-reward button.
struct VideoBtnConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t VideFlag = 0;
    std::int32_t showType = 0;
    std::int32_t AudioId = 0;
    std::string ReportLable;
    std::string videoParam1;
    std::string videoParam2;
    QUELLMOOR_FIELDS(VideoBtnConfig, id, VideFlag, showType, AudioId, ReportLable, videoParam1, videoParam2)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
