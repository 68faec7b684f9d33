#include "framework/GameConst.h"

#include <fstream>
#include <sstream>

#include "framework/CLog.h"
#include "platform/ProcessState.h"

namespace framework {
namespace {

GameConst& Values() {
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        CLog::Warning("GameConst设置文件不存在，使用默认值：" + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str());
}

}  // namespace framework
