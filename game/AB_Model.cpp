/*
 * Copies the SDK's channel id on init with an unchecked cast, so ChannelType() may match no
 * enumerator.
 */
#include "game/AB_Model.h"

#include "framework/ModelRegister.h"
#include "sdk/AppInfoManager.h"

QUELLMOOR_MODEL(game::AB_Model, "Quellmoor", true);

namespace game {

void AB_Model::OnInit() {
    if (!sdk::AppInfoManager::IsInstallVersion()) sdk::AppInfoManager::SetAppChannelId(-1);
    _channelType = static_cast<ABChannelType>(sdk::AppInfoManager::GetAppChannelId());
}

}  // namespace game
