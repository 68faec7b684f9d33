#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"
#include "ui/AudioEnums.h"

namespace ui {

// One sound of the sound table "AudioConfig". The table has no unique id of its own: the audio manager keys
// the records by `id`.
struct AudioData : framework::BaseConfig {
    std::int32_t id = 0;
    ui::VoiceType VoiceType = ui::VoiceType::Sound;
    std::int32_t Atype = 0;      // an AudioMode
    std::int32_t Ptype = 0;      // an AudioActionType
    std::int32_t StartTime = 0;  // whole seconds into the clip where playback starts
    std::int32_t EndTime = 0;    // above 0: whole seconds where playback ends, else the clip's end
    float Vol = 0.0f;            // a fraction; 0 or less plays at 1
    std::string ResPath;
    QUELLMOOR_FIELDS(AudioData, id, VoiceType, Atype, Ptype, StartTime, EndTime, Vol, ResPath)
};

}  // namespace ui
