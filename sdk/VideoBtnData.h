#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"
#include "sdk/VideFlag.h"

namespace sdk {

// When a video button shows and reports: Condition stays hidden until the screen asks, SingleShow shows by
// itself and reports once per enabling, MultipleShow also starts its report again after every video.
enum class BtnShowType : std::int32_t { Condition = 0, SingleShow = 1, MultipleShow = 2 };

// How far a button's funnel report has come.
enum class BtnReportState : std::int32_t { None = 0, Create = 1, Ready = 2 };

// One row of the video-button table "VideoBtnConfig", keyed by the button's id.
struct VideoBtnData : framework::BaseConfig {
    std::int32_t id = 0;
    VideFlag videFlag = VideFlag::Flag1;
    BtnShowType showType = BtnShowType::Condition;
    // The click sound; -1 for none on screen buttons.
    std::int32_t AudioId = 0;
    // Free parameters for the screens.
    std::string Video_param1;
    std::string Video_param2;
    // The label of the button's analytics events.
    std::string ReportLable;
    QUELLMOOR_FIELDS(VideoBtnData, id, videFlag, showType, AudioId, Video_param1, Video_param2, ReportLable)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace sdk
