#include "game/ConfigMgr.h"

#include <exception>
#include <string>
#include <vector>

#include "framework/CLog.h"
#include "framework/DataManagerPool.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"
#include "game/AB_Model.h"
#include "game/CustomConfigRead.h"
#include "platform/ProcessState.h"
#include "resources/ResourcesInfo.h"
#include "sdk/AppInfoManager.h"

namespace game {

ConfigMgr& ConfigMgr::Instance() {
    if (!instance_) instance_ = std::make_unique<ConfigMgr>();
    return *instance_;
}

QUELLMOOR_PROCESS_STATE(ConfigMgr, [] { ConfigMgr::Reset(); });

void ConfigMgr::Reset() {
    instance_.reset();
}

void ConfigMgr::SetConfigABRes(std::shared_ptr<resources::ResourcesInfo> resourcesInfo) {
    framework::ConfigRead::configRes = std::move(resourcesInfo);
}

void ConfigMgr::Initialize() {
    framework::ConfigRead::IsUserEngineJson = true;
    if (IsInitialize) return;
    ReadTable(dicLevelCfg);
    ReadTable(dicArard);
    ReadTable(dicShopMessage);
    ReadTable(dicBuyHeroCfg);
    ReadTable(dicHeroPropertyCfg);
    ReadTable(dicFortressPropertyCfg);
    ReadTable(dicBossCfg);
    ReadTable(dicSaviourSkillCfg);
    ReadTable(dicBannerMoudleA);
    ReadTable(dicBannerMoudleB);
    ReadTable(dicSaviourCfg);
    ReadTable(dicSaviourLevelCfg);
    ReadTable(dicSaviourStarCfg);
    ReadTable(dicAudio);
    ReadTable(dicEffect);
    ReadTable(dicVideoBtn);
    ReadTable(dicLanguage);
    IsInitialize = true;
}

// A table whose text is not a valid table stays as it is and does not keep the others from being read.
template <class T>
void ConfigMgr::ReadTable(Table<T>& table) {
    try {
        framework::ConfigRead::readConfigByEngineJson(table);
    } catch (const std::exception& error) {
        framework::CLog::Error("配置表[" + framework::TypeShortName<T>() + "]读取失败:" + error.what());
    }
}

// Without a channel model (the data managers not created) no channel is known: the advert rules stay.
void ConfigMgr::InitChanelData() {
    const auto* model = framework::DataManagerPool::Instance().GetModel<AB_Model>();
    const auto channel = model ? static_cast<int>(model->ChannelType()) : -1;
    if (channel == static_cast<int>(ABChannelType::ChannelB)) {
        ReplaceConfig(dicBannerMoudleA, dicBannerMoudleB);
        framework::CLog::Log("BBBBB");
    } else if (channel == static_cast<int>(ABChannelType::ChannelA)) {
        framework::CLog::Log("AAAAA");
    }
    ReadBannerMoudleConfig();
    ReadLevelMoudleConfig();
}

void ConfigMgr::ReadBannerMoudleConfig() {
    ReadOnlineTable(dicBannerMoudleA, kInsertAdParam, "BannerMoudle", "插屏在线参数为空", "插屏在线参数不对");
}

void ConfigMgr::ReadLevelMoudleConfig() {
    // Without levels no level could be set up: a list without rows leaves the packaged table.
    ReadOnlineTable(dicLevelCfg, kLevelParam, "LevelCfg", "关卡在线参数为空", "关卡在线参数不对",
                    "关卡在线参数没有关卡，保留原关卡表");
}

// The table is cleared only once the whole text has been read, so a bad parameter leaves it as it was.
template <class T>
void ConfigMgr::ReadOnlineTable(Table<T>& table, const char* param, const char* tag, const char* emptyLog,
                                const char* badLog, const char* noRowsLog) {
    const std::string text = sdk::AppInfoManager::GetOnlineConfigParams(param).value_or(std::string());
    framework::CLog::Log(101, "Quellmoor 获取配置数据:" + text);
    if (text.empty()) {
        framework::CLog::Log(emptyLog);
        return;
    }
    std::vector<T> rows;
    try {
        CustomConfigRead<T>::ReadConfig(text, rows);
    } catch (const std::exception&) {
        framework::CLog::Log(badLog);
        return;
    }
    if (rows.empty() && noRowsLog) {
        framework::CLog::Log(noRowsLog);
        return;
    }
    table.clear();
    for (auto& row : rows) {
        framework::ConfigKey key = row.id;
        if (table.contains(key)) {
            framework::CLog::Log(framework::Utility::Text::Format("表[{0}]中有相同键({1})", tag, key));
            continue;
        }
        table.emplace(std::move(key), std::move(row));
    }
}

}  // namespace game
