/*
 * Holds one sound's settings as a plain record whose numbers start at zero and path empty; the
 * field list names its members, and id is the key that tells rows apart.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// A sound of the game.
struct AudioConfig : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t VoiceType = 0;
    std::int32_t Atype = 0;
    std::int32_t Ptype = 0;
    std::int32_t StartTime = 0;
    std::int32_t EndTime = 0;
    std::int32_t Vol = 0;  // percent
    std::string ResPath;
    QUELLMOOR_FIELDS(AudioConfig, id, VoiceType, Atype, Ptype, StartTime, EndTime, Vol, ResPath)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
