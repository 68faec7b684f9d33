/*
 * Turns the text of server answers into changes of game state. An action that reads its answer
 * parses the text once for the code and, when that is zero, again as the record it needs. It then
 * hands the result to the HTTP manager, the version manager, the player data models or the
 * listeners of a global message. The actions keep no state of their own between calls.
 */
#include "resources/ServerResponseActions.h"

#include <vector>

#include "framework/CLog.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/PlayerDataModels.h"
#include "resources/GameDataVersionMgr.h"
#include "resources/HttpManager.h"
#include "resources/HttpResponseRecords.h"

namespace resources {
namespace {

using framework::CLog;
using framework::MsgDispatcher;
using Events = framework::GlobalEventType;

// The answer's code; a non-zero one is logged after the action's text.
bool Succeeded(const std::string& text, const std::string& errorText) {
    // Only the code is used from this parse, so one check serves answers whose data differ in
    // shape; callers parse the same text again for their own record.
    const auto response = ReadResponse<IResponseData>(text);
    if (response.code == 0) return true;
    CLog::Error(errorText + std::to_string(response.code));
    return false;
}

}  // namespace

// These answers are dropped unparsed, so even a non-zero code in them leaves no error line here.
void ServerResponseActions::HeartNetAction(const std::string&) {}
void ServerResponseActions::GetAllPlayerDataNetAction(const std::string&) {}
void ServerResponseActions::DeletePlayerDataNetAction(const std::string&) {}
void ServerResponseActions::GetOtherPlayerDataNetAction(const std::string&) {}
void ServerResponseActions::UploadCommonDataNetAction(const std::string&) {}
void ServerResponseActions::GetCommonDataNetAction(const std::string&) {}
void ServerResponseActions::DeleteCommonDataNetAction(const std::string&) {}
void ServerResponseActions::ReceiveUserIsExists(const std::string&) {}
void ServerResponseActions::GetRankInfoNetAction(const std::string&) {}
void ServerResponseActions::HitRankNetAction(const std::string&) {}

void ServerResponseActions::ServerTimeNetAction(const std::string& text) {
    if (!Succeeded(text, "ServerTimeNetAction错误")) return;
    const auto response = ReadResponse<ServerTimeResponse>(text);
    // The message goes first, so a listener that runs during the send finds the player data models
    // not yet told of the new time.
    MsgDispatcher::SendMessage(Events::ReceiveServerTime, MsgDispatcher::Args(response.data.nowTime));
    framework::PlayerDataModels::Current().OnServerTime(response.data.nowTime);
}

// The token is set before the message goes out, so that its listeners already send authenticated requests.
void ServerResponseActions::LoginNetAction(const std::string& text) {
    if (!Succeeded(text, "LoginNetAction错误")) return;
    const auto response = ReadResponse<ResponseLoginInfo>(text);
    HttpManager::Instance().SetToken(response);
    MsgDispatcher::SendMessage(Events::ReceiveLogin, MsgDispatcher::Args(response.data));
}

void ServerResponseActions::UpLoadPlayerDataNetAction(const std::string& text) {
    if (!Succeeded(text, "UpLoadPlayerDataNetAction错误")) return;
    // Reached only with a zero code; after a refused upload the version manager hears nothing from
    // here.
    GameDataVersionMgr::Instance().OnUploadSuccess(ReadResponse<GameDataVersionResponse>(text).data.version);
}

void ServerResponseActions::GetPlayerDataNetAction(const std::string& text) {
    if (!Succeeded(text, "GetPlayerDataNetAction错误")) return;
    const auto response = ReadResponse<ResponsePlayerData>(text);
    std::vector<PlayerDataItem> items;
    for (const auto& [key, json] : response.data.data) {
        // The -1 stays unless the version map has this key, so an item without a version is still
        // delivered. Data for "a" and "b" with versions {"a": 3} gives "a" with 3 and "b" with -1
        // plus a log line. Keys found only in the version map are ignored.
        PlayerDataItem item{key, json, -1};
        if (const auto version = response.data.version.find(key); version != response.data.version.end())
            item.versionNumber = version->second;
        else
            CLog::Log("GameData:[" + key + "]数据的服务器版本未找到");
        items.push_back(std::move(item));
    }
    GameDataVersionMgr::Instance().OnPlayerData(items);
}

void ServerResponseActions::ReceiveGameDataVersion(const std::string& text) {
    if (!Succeeded(text, "")) return;
    const auto response = ReadResponse<GameDataVersionResponse>(text);
    const std::map<std::string, int> versions = response.data.version;
    GameDataVersionMgr::Instance().OnServerVersions(versions);
}

void ServerResponseActions::ReceiveCutoverLoginData(const std::string& text) {
    if (!Succeeded(text, "ReceiveCutoverLoginData错误")) return;
    ReadResponse<LoginResponse>(text);
    // Listeners get the raw answer text and have to read it themselves.
    MsgDispatcher::SendMessage(Events::ServerBindOver, MsgDispatcher::Args(text));
}

void ServerResponseActions::LoginOutNetAction(const std::string& text) {
    if (!Succeeded(text, "LoginOutNetActionc错误")) {
        // A refusal is announced as well, with -1 in place of the state, so a listener waiting for
        // the logout hears of either outcome.
        MsgDispatcher::SendMessage(Events::ReceiveLoginOut, MsgDispatcher::Args(-1));
        return;
    }
    const auto response = ReadResponse<AccountStateResponse>(text);
    MsgDispatcher::SendMessage(Events::ReceiveLoginOut, MsgDispatcher::Args(response.data.state));
}

}  // namespace resources
