/*
 * Keeps one process-wide set of settings, which Set and a successful load replace as a whole and
 * Current hands out by reference.
 */
#include "framework/GameConst.h"

#include "framework/CLog.h"
#include "platform/File.h"
#include "platform/ProcessState.h"

namespace framework {
namespace {

GameConst& Values() {
    // Built on first use, so static initialisers elsewhere can already read the defaults.
    static GameConst values;
    return values;
}

}  // namespace

const GameConst& GameConst::Current() {
    return Values();
}

QUELLMOOR_PROCESS_STATE(GameConst, [] { GameConst::Set({}); });

void GameConst::Set(const GameConst& values) {
    Values() = values;
}

bool GameConst::LoadText(const std::string& text) {
    try {
        // Filled from fresh defaults and copied over only after parsing succeeds: a failure leaves
        // the current settings alone, and members the text omits return to their defaults, not to
        // values loaded earlier.
        GameConst values;
        platform::ReadFields(nlohmann::json::parse(text), values, true);
        Values() = values;
        return true;
    } catch (const std::exception& error) {
        CLog::Error(std::string("GameConst设置读取失败，使用默认值：") + error.what());
        return false;
    }
}

bool GameConst::Load(const std::string& path) {
    if (!platform::File::Exists(path)) {
        CLog::Warning("GameConst设置文件不存在，使用默认值：" + path);
        return false;
    }
    std::string error;
    const auto text = platform::File::ReadAll(path, &error, platform::File::kSettingsLimit);
    if (!text) {
        CLog::Error("GameConst设置读取失败，使用默认值：" + error);
        return false;
    }
    return LoadText(*text);
}

}  // namespace framework
