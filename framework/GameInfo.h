#pragma once

#include <string>

#include "framework/GPAssetPackType.h"
#include "platform/Record.h"

namespace framework {

// One row of the asset-pack info table "GADConfig": a game of the collection and how its asset pack comes.
struct GameInfo {
    int GameIndex = 0;
    std::string GameName;
    framework::GPAssetPackType GPAssetPackType = framework::GPAssetPackType::Disable;
    std::string GPAssetPackName;

    QUELLMOOR_FIELDS(GameInfo, GameIndex, GameName, GPAssetPackType, GPAssetPackName)
};

}  // namespace framework
