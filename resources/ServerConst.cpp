/*
 * Holds one process-wide set of server addresses, starting from the defaults in the struct. Load
 * reads a settings file and passes its text to LoadText, which replaces the whole set or leaves it
 * as it was; Current returns a reference, so a holder sees later changes.
 */
#include "resources/ServerConst.h"

#include "framework/CLog.h"
#include "platform/File.h"

namespace resources {
namespace {

ServerConst& Values() {
    static ServerConst values;
    return values;
}

}  // namespace

const ServerConst& ServerConst::Current() {
    return Values();
}

void ServerConst::Set(const ServerConst& values) {
    Values() = values;
}

bool ServerConst::LoadText(const std::string& text) {
    try {
        // Starts from the defaults and not from the current values, so a member absent from the
        // text returns to its default. Values() is assigned only after parsing and reading
        // succeed.
        ServerConst values;
        platform::ReadFields(nlohmann::json::parse(text), values, true);
        Values() = values;
        return true;
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("ServerConst设置读取失败，使用默认值：") + error.what());
        return false;
    }
}

bool ServerConst::Load(const std::string& path) {
    if (!platform::File::Exists(path)) {
        framework::CLog::Warning("ServerConst设置文件不存在，使用默认值：" + path);
        return false;
    }
    std::string error;
    const auto text = platform::File::ReadAll(path, &error, platform::File::kSettingsLimit);
    if (!text) {
        framework::CLog::Error("ServerConst设置读取失败，使用默认值：" + error);
        return false;
    }
    return LoadText(*text);
}

std::string ServerConst::GetUserNetProtocolURL(UserNetProtocolType type) {
    switch (type) {
        case UserNetProtocolType::GET_RANK:
            return GetRankData;
        case UserNetProtocolType::SEND_RANK:
            return SendRankData;
    }
    // Reached only by a number cast to the enum that names neither protocol, such as 8103.
    return "";
}

}  // namespace resources
