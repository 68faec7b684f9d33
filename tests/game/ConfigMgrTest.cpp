/*
 * Checks how game tables are read from a package of JSON texts into maps keyed by id, and how
 * later sources replace them. Initialize reads the package once a run; InitChanelData then puts
 * the channel's advert rules in place and lays the online parameters over them, so it needs the
 * tables first and, for the channel, the data managers. Cases that loop call ConfigMgr::Reset to
 * have the package read again. Log lines are part of the expected outcome, since bad input is
 * reported and skipped rather than stopping the load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ConfigRead.h"
#include "framework/DataManagerPool.h"
#include "game/AB_Model.h"
#include "game/ConfigMgr.h"
#include "tests/game/GameFixture.h"

namespace {

using game::ConfigMgr;
using json = nlohmann::json;
using testing::ElementsAre;

const char* const kTables[] = {"LevelCfgConfig",       "ArardConfig",           "ShopMessageConfig",
                               "BuyHeroCfgConfig",     "HeroPropertyCfgConfig", "FortressPropertyCfgConfig",
                               "BossCfgConfig",        "SaviourSkillCfgConfig", "BannerMoudleAConfig",
                               "BannerMoudleBConfig",  "SaviourCfgConfig",      "SaviourLevelCfgConfig",
                               "SaviourStarCfgConfig", "AudioConfig",           "EffectConfig",
                               "VideoBtnConfig",       "LanguageConfig"};

// Collects the id field of each row, in the map's order, not the map key. The two differ when a
// row is stored under another key, as in the replacement by name below.
std::vector<int> Keys(const auto& table) {
    std::vector<int> keys;
    for (const auto& [key, row] : table) keys.push_back(row.id);
    return keys;
}

// The second entry of condition is the level the rule starts from; AdvertFrom reads it back to
// show which set of rules is in force.
json AdRow(int id, int moudle, int from) {
    return {{"id", id}, {"eventID", id}, {"moudle", moudle}, {"condition", {0, from}}};
}
json LevelRow(int id, const std::string& castle) {
    return {{"id", id}, {"enemy_Level", id}, {"Error_rate", "1_2"}, {"enemy_castle", castle}};
}

class ConfigMgrTest : public game_tests::GameTest {
protected:
    // Default advert rules from level 3, channel-B rules from level 7, two package levels.
    void UseTables() {
        // The two advert tables differ in length and start level, so {3, 3} or {7, 7, 7} shows at
        // once which one was used, and a partial merge would be seen as well.
        UseConfigPackage({{"BannerMoudleAConfig", Table({AdRow(1, 1, 3), AdRow(2, 1, 3)})},
                          {"BannerMoudleBConfig", Table({AdRow(1, 2, 7), AdRow(2, 2, 7), AdRow(3, 2, 7)})},
                          {"LevelCfgConfig", Table({LevelRow(1, "Castle_A"), LevelRow(2, "Castle_B")})}});
        Config().Initialize();
    }
    // The data managers with the phone's channel.
    void StartModels(int channel) {
        Answer("getAppChannelId", channel);
        framework::DataManagerPool::Instance().OnInit();
    }
    std::vector<int> AdvertFrom() const {
        std::vector<int> from;
        for (const auto& [key, row] : Config().dicBannerMoudleA) from.push_back(row.condition.at(1));
        return from;
    }
};

TEST_F(ConfigMgrTest, ReadsEveryTableOfThePackageKeyedByItsId) {
    // The level text has a byte order mark and a word before its JSON, so the reader has to find
    // where the object begins. Its rows come as 2, then 1, while the map lists them as 1, 2.
    UseConfigPackage(
        {{"LevelCfgConfig",
          "\xEF\xBB\xBF"
          R"(header {"Datas": [{"id": 2, "enemy_Level": 5, "Error_rate": "3_1",
            "gameoverbarard": [4, 6]}, {"id": 1, "enemy_castle": "Castle_A"}]})"},
         {"ShopMessageConfig", Table({{{"id", 3},
                                       {"productID", "free_gold"},
                                       {"debris", {{{"datas", {1, 20}}}, {{"datas", {2, 5}}}}}}})},
         {"LanguageConfig", Table({{{"id", "Promote"}, {"en", "Promote"}, {"zh_cn", "升星"}, {"ar", "x"}}})},
         {"EffectConfig", Table({{{"id", 4}, {"type", 1}, {"res", "Boom"}, {"duration", 1.5}}})}});
    Config().Initialize();

    EXPECT_TRUE(Config().IsInitialize);
    EXPECT_TRUE(framework::ConfigRead::IsUserEngineJson);
    ASSERT_THAT(Keys(Config().dicLevelCfg), ElementsAre(1, 2));
    const auto& level = Config().dicLevelCfg.at(2);
    EXPECT_EQ(level.enemy_Level, 5);
    EXPECT_EQ(level.Error_rate, "3_1");
    EXPECT_THAT(level.gameoverbarard, ElementsAre(4, 6));
    EXPECT_EQ(Config().dicLevelCfg.at(1).enemy_castle, "Castle_A");
    const auto& pack = Config().dicShopMessage.at(3);
    ASSERT_EQ(pack.debris.size(), 2u);
    EXPECT_THAT(pack.debris[0].datas, ElementsAre(1, 20));
    // Language rows have text ids, so the key wraps either a string or a number, and the number 1
    // matches no row.
    const auto& text = Config().dicLanguage.at(framework::ConfigKey("Promote"));
    EXPECT_EQ(text.zh_cn, "升星");
    EXPECT_FALSE(Config().dicLanguage.contains(framework::ConfigKey(1)));
    EXPECT_DOUBLE_EQ(Config().dicEffect.at(4).duration, 1.5);
    // The tables the package lacks are named, and stay empty.
    for (const char* table : kTables) {
        const bool present = std::string(table) == "LevelCfgConfig" ||
                             std::string(table) == "ShopMessageConfig" ||
                             std::string(table) == "LanguageConfig" || std::string(table) == "EffectConfig";
        EXPECT_EQ(Logged(std::string("配置文件不存在") + table), !present) << table;
    }
    EXPECT_TRUE(Config().dicSaviourCfg.empty());
}

TEST_F(ConfigMgrTest, WithoutAPackageEveryTableIsReportedMissingAndTheGameGoesOn) {
    Config().Initialize();
    EXPECT_TRUE(Logged("ResourcesInfo为NULL"));
    for (const char* table : kTables) EXPECT_TRUE(Logged(std::string("配置文件不存在") + table)) << table;
    EXPECT_TRUE(Config().IsInitialize);
    EXPECT_TRUE(Config().dicLevelCfg.empty());
}

TEST_F(ConfigMgrTest, ASecondRowOfAKeyIsLoggedAndTheFirstKept) {
    // Both kinds of key are covered, 3 as a number and go as text; the repeat is dropped and the
    // rows after it still load.
    UseConfigPackage(
        {{"LevelCfgConfig", Table({LevelRow(3, "First"), LevelRow(3, "Second"), LevelRow(4, "Four")})},
         {"LanguageConfig", Table({{{"id", "go"}, {"en", "Go"}}, {{"id", "go"}, {"en", "Again"}}})}});
    Config().Initialize();
    EXPECT_EQ(Config().dicLevelCfg.at(3).enemy_castle, "First");
    EXPECT_EQ(Config().dicLevelCfg.size(), 2u);
    EXPECT_TRUE(Logged("表[LevelCfgConfig]中有相同键(3)"));
    EXPECT_EQ(Config().dicLanguage.at(framework::ConfigKey("go")).en, "Go");
    EXPECT_TRUE(Logged("表[LanguageConfig]中有相同键(go)"));
}

TEST_F(ConfigMgrTest, ATableThatIsNotValidJsonIsReportedAndTheOthersAreStillRead) {
    // Two kinds of failure: text cut off in mid-object, and well-formed JSON whose HP is a word
    // where a number is needed. Each is caught for its own table, so the third still loads.
    UseConfigPackage({{"ArardConfig", R"({"Datas": [{"id": 1, "coinCount": )"},
                      {"BossCfgConfig", Table({{{"id", 1}, {"HP", "strong"}}})},
                      {"SaviourCfgConfig", Table({{{"id", 1}, {"Name", "Aldric"}}})}});
    Config().Initialize();
    EXPECT_TRUE(Logged("配置表[ArardConfig]读取失败"));
    EXPECT_TRUE(Logged("配置表[BossCfgConfig]读取失败"));
    EXPECT_EQ(Config().dicSaviourCfg.at(1).Name, "Aldric");
}

TEST_F(ConfigMgrTest, ThePackageIsReadOnceARunWhileTheReaderModeIsSetOnEveryCall) {
    UseConfigPackage({{"LevelCfgConfig", Table({LevelRow(1, "Castle_A")})}});
    Config().Initialize();
    // The second package must leave no trace, as the tables are already read; only the reader
    // mode, switched off by hand, is set again.
    UseConfigPackage({{"LevelCfgConfig", Table({LevelRow(1, "Other"), LevelRow(2, "Other")})}});
    framework::ConfigRead::IsUserEngineJson = false;  // as the framework's shutdown leaves it
    Config().Initialize();
    EXPECT_TRUE(framework::ConfigRead::IsUserEngineJson);
    EXPECT_THAT(Keys(Config().dicLevelCfg), ElementsAre(1));
    EXPECT_EQ(Config().dicLevelCfg.at(1).enemy_castle, "Castle_A");
}

struct ChannelCase {
    int channel;
    std::vector<int> advertFrom;
    bool loggedA, loggedB;
};

TEST_F(ConfigMgrTest, ChannelBTakesItsOwnAdvertRulesAndOtherChannelsKeepTheDefault) {
    const ChannelCase cases[] = {
        {0, {3, 3}, true, false},
        {1, {7, 7, 7}, false, true},
        {2, {3, 3}, false, false},
        {-1, {3, 3}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        // Without the reset, Initialize would keep the tables of the previous channel, whose
        // advert rules may have been replaced already.
        ConfigMgr::Reset();
        UseTables();
        StartModels(c.channel);
        // Drops the lines of earlier passes, or the AAAAA of channel 0 would still be found for
        // channel 1.
        logLines.clear();
        Config().InitChanelData();
        EXPECT_EQ(AdvertFrom(), c.advertFrom);
        EXPECT_EQ(Logged("AAAAA"), c.loggedA);
        EXPECT_EQ(Logged("BBBBB"), c.loggedB);
        EXPECT_TRUE(Logged("101, Quellmoor 获取配置数据:"));
        EXPECT_TRUE(Logged("插屏在线参数为空"));
        EXPECT_TRUE(Logged("关卡在线参数为空"));
        EXPECT_THAT(Keys(Config().dicLevelCfg), ElementsAre(1, 2));
        // The models take the channel when they start, so they are released before the next pass
        // starts them with another answer.
        framework::DataManagerPool::Instance().OnRelease();
    }
}

TEST_F(ConfigMgrTest, WithoutTheChannelModelTheAdvertRulesStayAndTheParametersAreStillRead) {
    UseTables();
    // The data managers are not started, so there is no channel to ask; the online level list
    // still replaces levels 1 and 2 by 9.
    OnlineParams({{ConfigMgr::kLevelParam, json::array({LevelRow(9, "Online")}).dump()}});
    Config().InitChanelData();
    EXPECT_EQ(AdvertFrom(), std::vector<int>({3, 3}));
    EXPECT_THAT(Keys(Config().dicLevelCfg), ElementsAre(9));
}

TEST_F(ConfigMgrTest, AValidAdvertParameterReplacesTheRulesAlsoOnChannelB) {
    UseTables();
    StartModels(1);
    // Channel B first brings in {7, 7, 7}; the online rules are applied after that and replace all
    // three, leaving {10, 12}.
    OnlineParams({{ConfigMgr::kInsertAdParam, json::array({AdRow(1, 3, 10), AdRow(3, 3, 12)}).dump()}});
    Config().InitChanelData();
    EXPECT_EQ(AdvertFrom(), std::vector<int>({10, 12}));
    EXPECT_EQ(Config().dicBannerMoudleA.at(3).moudle, 3);
    EXPECT_TRUE(Logged("101, Quellmoor 获取配置数据:[{"));
}

struct ParameterCase {
    const char* name;
    std::string text;
    std::vector<int> levels;
    const char* logged;
};

TEST_F(ConfigMgrTest, TheLevelParameterReplacesTheLevelTableOnlyWhenItIsAValidList) {
    const std::string rows = json::array({LevelRow(5, "Online"), LevelRow(6, "Online")}).dump();
    // A label in front of the list is skipped, while an object without a list is refused. An id
    // given as a word fails the whole list. An empty list is valid JSON but would leave the game
    // without levels, so the package's 1 and 2 stay.
    const ParameterCase cases[] = {
        {"valid", rows, {5, 6}, "Quellmoor 获取配置数据:[{"},
        {"labelled", "levels v2: " + rows, {5, 6}, "Quellmoor 获取配置数据:levels v2: [{"},
        {"no list", R"({"id": 5})", {1, 2}, "关卡在线参数不对"},
        {"broken", R"([{"id": 5, )", {1, 2}, "关卡在线参数不对"},
        {"wrong kind", R"([{"id": "five"}])", {1, 2}, "关卡在线参数不对"},
        {"empty", "", {1, 2}, "关卡在线参数为空"},
        {"no rows", "[]", {1, 2}, "关卡在线参数没有关卡，保留原关卡表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigMgr::Reset();
        UseTables();
        OnlineParams({{ConfigMgr::kLevelParam, c.text}});
        logLines.clear();
        Config().ReadLevelMoudleConfig();
        EXPECT_EQ(Keys(Config().dicLevelCfg), c.levels);
        EXPECT_TRUE(Logged(c.logged));
    }
}

TEST_F(ConfigMgrTest, AnAdvertParameterThatIsNotAListKeepsTheRules) {
    UseTables();
    OnlineParams({{ConfigMgr::kInsertAdParam, "off"}});
    Config().ReadBannerMoudleConfig();
    EXPECT_EQ(AdvertFrom(), std::vector<int>({3, 3}));
    EXPECT_TRUE(Logged("插屏在线参数不对"));
}

TEST_F(ConfigMgrTest, AnOverrideWithARepeatedIdKeepsItsFirstRowAndLogsTheSecond) {
    UseTables();
    // The same rule holds as for package tables: for level 2 the row First stays, and the advert
    // rule from 2 wins over the one from 9. The log uses shorter table names here.
    OnlineParams({{ConfigMgr::kLevelParam,
                   json::array({LevelRow(2, "First"), LevelRow(2, "Second"), LevelRow(3, "Three")}).dump()},
                  {ConfigMgr::kInsertAdParam, json::array({AdRow(1, 4, 2), AdRow(1, 5, 9)}).dump()}});
    Config().ReadLevelMoudleConfig();
    Config().ReadBannerMoudleConfig();
    EXPECT_THAT(Keys(Config().dicLevelCfg), ElementsAre(2, 3));
    EXPECT_EQ(Config().dicLevelCfg.at(2).enemy_castle, "First");
    EXPECT_TRUE(Logged("表[LevelCfg]中有相同键(2)"));
    EXPECT_EQ(AdvertFrom(), std::vector<int>({2}));
    EXPECT_TRUE(Logged("表[BannerMoudle]中有相同键(1)"));
}

TEST_F(ConfigMgrTest, EnteringTheGameAgainAppliesTheOverridesAgainOverTheTablesOfTheRun) {
    UseTables();
    StartModels(0);
    OnlineParams({{ConfigMgr::kLevelParam, json::array({LevelRow(7, "Online")}).dump()}});
    Config().InitChanelData();
    ASSERT_THAT(Keys(Config().dicLevelCfg), ElementsAre(7));

    OnlineParams({{ConfigMgr::kLevelParam, json::array({LevelRow(8, "Later")}).dump()}});
    // Initialize does not bring levels 1 and 2 back; the new parameter replaces the earlier
    // override, 7, as a whole.
    Config().Initialize();
    Config().InitChanelData();
    EXPECT_THAT(Keys(Config().dicLevelCfg), ElementsAre(8));
}

TEST_F(ConfigMgrTest, ReplacingByNamePairsFieldsByNameUnderTheSourceKeys) {
    // True pairs fields by name and keeps the source's keys. The row with id 5 therefore stays
    // under key 2, and the old entry 9 is gone because the target's rows are replaced, not added
    // to.
    framework::ConfigRead::IsUserEngineJson = true;
    ConfigMgr::Table<game::BannerMoudleAConfig> target{{9, {}}};
    ConfigMgr::Table<game::BannerMoudleBConfig> source;
    source.emplace(1, nlohmann::json(AdRow(1, 2, 4)).get<game::BannerMoudleBConfig>());
    source.emplace(2, nlohmann::json(AdRow(5, 2, 6)).get<game::BannerMoudleBConfig>());
    ConfigMgr::ReplaceConfig(target, source);
    ASSERT_THAT(Keys(target), ElementsAre(1, 5));
    EXPECT_TRUE(target.contains(2));
    EXPECT_EQ(target.at(2).moudle, 2);
    EXPECT_THAT(target.at(2).condition, ElementsAre(0, 6));
}

TEST_F(ConfigMgrTest, ReplacingByPositionKeysRowsByTheirFirstFieldAndKeepsTheFirstOfAKey) {
    // False pairs fields by position and takes the first field as the key. Source keys 1 and 2
    // both hold id 4, so they meet at key 4 and the earlier row stays; 6 gets a key of its own.
    framework::ConfigRead::IsUserEngineJson = false;
    ConfigMgr::Table<game::BannerMoudleAConfig> target{{9, {}}};
    ConfigMgr::Table<game::BannerMoudleBConfig> source;
    source.emplace(1, nlohmann::json(AdRow(4, 2, 4)).get<game::BannerMoudleBConfig>());
    source.emplace(2, nlohmann::json(AdRow(4, 3, 6)).get<game::BannerMoudleBConfig>());
    source.emplace(3, nlohmann::json(AdRow(6, 3, 8)).get<game::BannerMoudleBConfig>());
    ConfigMgr::ReplaceConfig(target, source);
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target.at(4).moudle, 2);
    EXPECT_THAT(target.at(4).condition, ElementsAre(0, 4));
    EXPECT_EQ(target.at(6).eventID, 6);
}

TEST_F(ConfigMgrTest, TheChannelIsMinusOneWhenTheAppIsNotAnInstallVersion) {
    Answer("getAppChannelId", 1);
    // The phone reports channel 1, yet an app that is not an install version gets -1.
    Answer("isInstallVersion", false);
    framework::DataManagerPool::Instance().OnInit();
    const auto* model = framework::DataManagerPool::Instance().GetModel<game::AB_Model>();
    ASSERT_TRUE(model);
    EXPECT_EQ(static_cast<int>(model->ChannelType()), -1);
    EXPECT_EQ(Phone().CallsTo("setAppChannelId").size(), 1u);
    EXPECT_EQ(model->DataKey(), "AB_Model");

    framework::DataManagerPool::Instance().OnRelease();
    Answer("isInstallVersion", true);
    Phone().Reset();
    ASSERT_TRUE(Phone().Load(platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR)));
    Answer("getAppChannelId", 1);
    framework::DataManagerPool::Instance().OnInit();
    EXPECT_EQ(framework::DataManagerPool::Instance().GetModel<game::AB_Model>()->ChannelType(),
              game::ABChannelType::ChannelB);
}

}  // namespace
