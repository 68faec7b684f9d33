#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "framework/ConfigRead.h"
#include "game/ArardConfig.h"
#include "game/AudioConfig.h"
#include "game/BannerMoudleAConfig.h"
#include "game/BannerMoudleBConfig.h"
#include "game/BossCfgConfig.h"
#include "game/BuyHeroCfgConfig.h"
#include "game/EffectConfig.h"
#include "game/FortressPropertyCfgConfig.h"
#include "game/HeroPropertyCfgConfig.h"
#include "game/LanguageConfig.h"
#include "game/LevelCfgConfig.h"
#include "game/SaviourCfgConfig.h"
#include "game/SaviourLevelCfgConfig.h"
#include "game/SaviourSkillCfgConfig.h"
#include "game/SaviourStarCfgConfig.h"
#include "game/ShopMessageConfig.h"
#include "game/VideoBtnConfig.h"

namespace resources {
class ResourcesInfo;
}

namespace game {

// The game's configuration tables, read once from the configuration package; afterwards the channel and
// two online parameters may replace the advert rules and the level table. The rest of the game reads the
// tables and never writes them. Main thread only.
class ConfigMgr {
public:
    template <class T>
    using Table = framework::ConfigTable<T>;

    static constexpr const char* kInsertAdParam = "Quellmoor_InsertAD";
    static constexpr const char* kLevelParam = "Quellmoor_LEVELCFG";

    // Made on first use; lives for the rest of the run.
    static ConfigMgr& Instance();
    // Forgets the instance, so that the next use starts as a new process would.
    static void Reset();

    bool IsInitialize = false;
    Table<LevelCfgConfig> dicLevelCfg;
    Table<ArardConfig> dicArard;
    Table<ShopMessageConfig> dicShopMessage;
    Table<BuyHeroCfgConfig> dicBuyHeroCfg;
    Table<HeroPropertyCfgConfig> dicHeroPropertyCfg;
    Table<FortressPropertyCfgConfig> dicFortressPropertyCfg;
    Table<BossCfgConfig> dicBossCfg;
    Table<SaviourSkillCfgConfig> dicSaviourSkillCfg;
    // The interstitial rules in use.
    Table<BannerMoudleAConfig> dicBannerMoudleA;
    Table<BannerMoudleBConfig> dicBannerMoudleB;
    Table<SaviourCfgConfig> dicSaviourCfg;
    Table<SaviourLevelCfgConfig> dicSaviourLevelCfg;
    Table<SaviourStarCfgConfig> dicSaviourStarCfg;
    Table<AudioConfig> dicAudio;
    Table<EffectConfig> dicEffect;
    Table<VideoBtnConfig> dicVideoBtn;
    Table<LanguageConfig> dicLanguage;

    // Hands the loaded configuration package to the configuration reader.
    void SetConfigABRes(std::shared_ptr<resources::ResourcesInfo> resourcesInfo);
    // Switches the reader to the engine-JSON form (every time), then reads every table unless that has been
    // done already in this run.
    void Initialize();
    // Channel B takes its own advert rules; then both online parameters are applied, on every call.
    void InitChanelData();
    void ReadBannerMoudleConfig();
    void ReadLevelMoudleConfig();

    // Replaces the content of dicOrignal by copies of dicTarget's rows converted to TA: in the engine-JSON
    // form field by field of the same name, under the same keys; otherwise by position, keyed by the first
    // field, the first row of a key kept.
    template <class TA, class TB>
    static void ReplaceConfig(Table<TA>& dicOrignal, const Table<TB>& dicTarget) {
        dicOrignal.clear();
        if (framework::ConfigRead::IsUserEngineJson) {
            for (const auto& [key, row] : dicTarget) dicOrignal.emplace(key, nlohmann::json(row).get<TA>());
            return;
        }
        const auto fields = TB::Fields();
        const auto& first = std::get<0>(fields);
        for (const auto& entry : dicTarget) {
            const TB& row = entry.second;
            framework::ConfigKey key = row.*(first.member);
            if (dicOrignal.contains(key)) continue;
            TA converted;
            platform::CopyFieldsByPosition(row, converted);
            dicOrignal.emplace(std::move(key), std::move(converted));
        }
    }

private:
    template <class T>
    void ReadTable(Table<T>& table);

    // Replaces the table by the rows of the online parameter, when it holds a valid list; with a noRowsLog,
    // only when the list has rows.
    template <class T>
    static void ReadOnlineTable(Table<T>& table, const char* param, const char* tag, const char* emptyLog,
                                const char* badLog, const char* noRowsLog = nullptr);

    static inline std::unique_ptr<ConfigMgr> instance_;
};

}  // namespace game
