/*
 * Keeps one process-wide table from protocol number to an ordered list of response actions.
 * RegisterResponseActions fills it with the defaults through SetResponseActcion, so defaults and
 * later additions share the same lists and run order. Lookup hands out a copy of a list, and
 * removal works by comparing delegates. ClearResponseActions empties the table and is also what
 * the process-state hook runs.
 */
#include "resources/HttpNetAcion.h"

#include "framework/CLog.h"
#include "framework/Utility.h"
#include "platform/ProcessState.h"
#include "resources/HttpProtocolType.h"
#include "resources/ServerResponseActions.h"

namespace resources {

void HttpNetAcion::SetResponseActcion(int protocol, ResponseAction action) {
    // The index operator creates an empty list for a protocol seen for the first time, so no
    // protocol has to be declared beforehand.
    responseActions_[protocol].push_back(std::move(action));
}

void HttpNetAcion::RemoveResponseActcion(int protocol, const ResponseAction& action) {
    const auto found = responseActions_.find(protocol);
    if (found == responseActions_.end()) {
        framework::CLog::Log("NetHtpp:移除失败，集合为空");
        return;
    }
    auto& list = found->second;
    // Walking from the back keeps the indices still to be visited valid after an erase. With [A,
    // B, A] and A to remove, index 2 goes, index 1 stays and index 0 goes, leaving [B].
    for (std::size_t i = list.size(); i-- > 0;) {
        const bool same = list[i] == action;
        framework::CLog::Log(std::string("action == handList[i]:") + (same ? "True" : "False"));
        if (same) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::optional<std::vector<HttpNetAcion::ResponseAction>> HttpNetAcion::GetResponseActions(int protocol) {
    const auto found = responseActions_.find(protocol);
    if (found == responseActions_.end()) {
        framework::CLog::Warning(
            framework::Utility::Text::Format("NetHtpp:协议号{0} 没有找到相应的处理函数了", protocol));
        return std::nullopt;
    }
    // Returned by value, so an action that adds or removes registrations while the caller runs the
    // list does not disturb that run.
    return found->second;
}

void HttpNetAcion::RegisterResponseActions() {
    using P = HttpProtocolType;
    const std::pair<P, void (*)(const std::string&)> defaults[] = {
        {P::Heart, &ServerResponseActions::HeartNetAction},
        {P::ServerTime, &ServerResponseActions::ServerTimeNetAction},
        {P::Login, &ServerResponseActions::LoginNetAction},
        {P::UpLoadPlayerData, &ServerResponseActions::UpLoadPlayerDataNetAction},
        {P::GetAllPlayerData, &ServerResponseActions::GetAllPlayerDataNetAction},
        {P::GetPlayerData, &ServerResponseActions::GetPlayerDataNetAction},
        {P::DeletePlayerData, &ServerResponseActions::DeletePlayerDataNetAction},
        {P::GetOtherPlayerData, &ServerResponseActions::GetOtherPlayerDataNetAction},
        {P::UploadCommonData, &ServerResponseActions::UploadCommonDataNetAction},
        {P::GetCommonData, &ServerResponseActions::GetCommonDataNetAction},
        {P::DeleteCommonData, &ServerResponseActions::DeleteCommonDataNetAction},
        {P::Version, &ServerResponseActions::ReceiveGameDataVersion},
        {P::UserIsExists, &ServerResponseActions::ReceiveUserIsExists},
        {P::CutoverLogin, &ServerResponseActions::ReceiveCutoverLoginData},
        {P::LoginOut, &ServerResponseActions::LoginOutNetAction},
    };
    // This appends and does not replace: a second call without ClearResponseActions in between
    // leaves every default in its list twice.
    for (const auto& [protocol, action] : defaults) SetResponseActcion(static_cast<int>(protocol), action);
}

QUELLMOOR_PROCESS_STATE(HttpNetAcion, [] { HttpNetAcion::ClearResponseActions(); });

void HttpNetAcion::ClearResponseActions() {
    responseActions_.clear();
}

}  // namespace resources
