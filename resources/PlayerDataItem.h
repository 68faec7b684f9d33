#pragma once

#include <string>

namespace resources {

// One downloaded data key: its JSON text as the server stores it and the server's version (-1 when the answer
// carries none).
struct PlayerDataItem {
    std::string dataKey;
    std::string JsonData;
    int versionNumber = -1;
};

}  // namespace resources
