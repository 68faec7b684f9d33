#pragma once

#include <string>

namespace game {

// What the "start" event of the match hands over: the battle scene to load.
struct GameLoadData {
    std::string seceneName;
};

}  // namespace game
