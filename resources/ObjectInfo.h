#pragma once

#include <string>

#include "platform/DateTime.h"

namespace resources {

// A snapshot of one pooled object.
struct ObjectInfo {
    std::string Name;
    bool Locked = false;
    int Priority = 0;
    platform::DateTime LastUseTime;
    int SpawnCount = 0;

    bool IsInUse() const { return SpawnCount > 0; }
};

}  // namespace resources
