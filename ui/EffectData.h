#pragma once

#include <cstdint>
#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace ui {

// Which kind of effect a record makes, where it hangs and which template folder it comes from.
enum class EffectType : std::int32_t { Normal = 0, Fly = 1, Line = 2, Scene = 3 };

// One effect of the table "EffectConfig". The table has no unique id of its own: the effect module keys the
// records by `id`.
struct EffectData : framework::BaseConfig {
    std::int32_t id = 0;
    std::int32_t type = 0;  // an EffectType
    std::string res;        // the template's name in its folder
    double duration = 0.0;  // seconds shown; 0 or less: until closed (a fly effect ends on arrival)
    QUELLMOOR_FIELDS(EffectData, id, type, res, duration)
};

}  // namespace ui
