#pragma once

#include <string>

#include "platform/Record.h"

namespace framework {

// Fixed names and the two cipher keys. The values are settings: the defaults below, overridden by the
// settings file "GameConst.json" when one is loaded. Files written under one key read back only under it.
struct GameConst {
    std::string encryptKey = "kemRal";  // data-manager files and the local version table
    std::string VexoKey = "FinPaluk";   // file list, keyword table, package header, the SDK bridge's files
    std::string UserDataFileName = "UserData.txt";
    std::string MineGameMainScene = "MineGameMain";
    int ReportIntervalTimes = 30;
    std::string KeywordEncryption = "tyfwqhgndvmd";
    std::string GameInfoFileName = "GADConfig";
    std::string GPGameAssetsPackName = "_AssetPack";

    QUELLMOOR_FIELDS(GameConst, encryptKey, VexoKey, UserDataFileName, MineGameMainScene, ReportIntervalTimes,
                     KeywordEncryption, GameInfoFileName, GPGameAssetsPackName)

    static const GameConst& Current();
    static void Set(const GameConst& values);
    // Reads a JSON object whose members override the defaults; members it does not name keep theirs. A
    // missing or malformed file changes nothing and answers false (with a log line).
    static bool Load(const std::string& path);
    static bool LoadText(const std::string& text);
};

}  // namespace framework
