#pragma once

#include <string>

#include "framework/ConfigRead.h"
#include "platform/Record.h"

namespace resources_testing {

// Rows of the packed configuration package's sound and effect tables, with every key the tables hold.
struct AudioRow : framework::BaseConfig {
    int id = 0, VoiceType = 0, Atype = 0, Ptype = 0, StartTime = 0, EndTime = 0, Vol = 0;
    std::string ResPath;
    QUELLMOOR_FIELDS(AudioRow, id, VoiceType, Atype, Ptype, StartTime, EndTime, Vol, ResPath)
};
struct EffectRow : framework::BaseConfig {
    int id = 0, type = 0;
    std::string res;
    double duration = 0;
    QUELLMOOR_FIELDS(EffectRow, id, type, res, duration)
};

}  // namespace resources_testing
