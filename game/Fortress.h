#pragma once

#include <cstdint>

#include "platform/Record.h"

namespace game {

// A fortress's archer capacity and occupancy.
struct Fortress {
    std::int32_t Max_Soldier = 0;
    std::int32_t Cur_Soldier = 0;
    QUELLMOOR_FIELDS(Fortress, Max_Soldier, Cur_Soldier)
};

}  // namespace game
