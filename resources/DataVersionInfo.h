#pragma once

#include <string>

#include "platform/Record.h"

namespace resources {

// One entry of a version table; -1 means "no version yet".
struct DataVersionInfo {
    std::string dataKey;
    int versionNumber = -1;
    QUELLMOOR_FIELDS(DataVersionInfo, dataKey, versionNumber)
};

}  // namespace resources
