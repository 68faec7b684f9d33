/*
 * Reads the packed configuration into ConfigMgr and checks that its tables fit together. The
 * set-up points streaming at the packed content, boots the modules, loads the package and fills
 * the tables; the tests then only look things up. Most checks follow a reference from one table
 * into another, so a row that is missing or misnumbered in the content fails here by key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/DataManagerPool.h"
#include "game/AudioParams.h"
#include "game/ConfigMgr.h"
#include "game/GameModel.h"
#include "tests/game/GameFixture.h"

namespace {

// The configuration package the build packed from content/, read as the game's start-up reads it.
class PackedConfig : public game_tests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kPackedStreaming + "/Android"))
            << "the build packs content/ there";
        // Comes before the modules boot, so that they already find the packed content.
        UsePackedStreaming();
        // A fatal failure inside a helper only ends that helper, so this wrapper is needed to stop
        // the set-up as well.
        ASSERT_NO_FATAL_FAILURE(BootModules());
        const auto config = LoadPackedConfig();
        ASSERT_TRUE(config);
        ASSERT_TRUE(config->MyAssetPackage());
        // Drops the boot's log lines, so that the searches for error messages see only what
        // reading the tables wrote.
        logLines.clear();
        Config().SetConfigABRes(config);
        Config().Initialize();
    }
};

TEST_F(PackedConfig, EveryTableIsPackedWithoutRepeatedKeys) {
    EXPECT_FALSE(Logged("配置文件不存在"));
    EXPECT_FALSE(Logged("相同键"));
    EXPECT_FALSE(Logged("读取失败"));
    // The table's name is kept beside its size so that a failure says which table came out empty.
    const std::pair<const char*, std::size_t> sizes[] = {
        {"LevelCfgConfig", Config().dicLevelCfg.size()},
        {"ArardConfig", Config().dicArard.size()},
        {"ShopMessageConfig", Config().dicShopMessage.size()},
        {"BuyHeroCfgConfig", Config().dicBuyHeroCfg.size()},
        {"HeroPropertyCfgConfig", Config().dicHeroPropertyCfg.size()},
        {"FortressPropertyCfgConfig", Config().dicFortressPropertyCfg.size()},
        {"BossCfgConfig", Config().dicBossCfg.size()},
        {"SaviourSkillCfgConfig", Config().dicSaviourSkillCfg.size()},
        {"BannerMoudleAConfig", Config().dicBannerMoudleA.size()},
        {"BannerMoudleBConfig", Config().dicBannerMoudleB.size()},
        {"SaviourCfgConfig", Config().dicSaviourCfg.size()},
        {"SaviourLevelCfgConfig", Config().dicSaviourLevelCfg.size()},
        {"SaviourStarCfgConfig", Config().dicSaviourStarCfg.size()},
        {"AudioConfig", Config().dicAudio.size()},
        {"EffectConfig", Config().dicEffect.size()},
        {"VideoBtnConfig", Config().dicVideoBtn.size()},
        {"LanguageConfig", Config().dicLanguage.size()},
    };
    for (const auto& [table, size] : sizes) EXPECT_GT(size, 0u) << table;
}

// Every counter the game reaches, 0 to 103 (104 reads as 90), has its level row and the rows it refers to.
TEST_F(PackedConfig, EveryReachableLevelHasItsRowAndTheRowsItNames) {
    const auto& c = Config();
    for (int counter = 0; counter < game::GameModel::kLevelWrap; ++counter) {
        SCOPED_TRACE(counter);
        // Counters start at 0 and row keys at 1: counter 0 reads row 1, and counter 103 reads row
        // 104.
        const auto row = c.dicLevelCfg.find(counter + 1);
        ASSERT_NE(row, c.dicLevelCfg.end());
        const auto& level = row->second;
        EXPECT_EQ(level.id, counter + 1);
        EXPECT_TRUE(c.dicHeroPropertyCfg.contains(level.enemy_Level));
        // When enemy_Level2 is positive, enemy_Level must be a key of the boss table as well as of
        // the hero table.
        if (level.enemy_Level2 > 0) {
            EXPECT_TRUE(c.dicBossCfg.contains(level.enemy_Level));
        }
        // The field holds two whole numbers joined by an underscore: "10_20" would split into 10
        // and 20. Without the underscore the second substr below would make no sense, so the test
        // stops here.
        const auto split = level.Error_rate.find('_');
        ASSERT_NE(split, std::string::npos);
        EXPECT_NO_THROW((void)std::stoi(level.Error_rate.substr(0, split)));
        EXPECT_NO_THROW((void)std::stoi(level.Error_rate.substr(split + 1)));
        EXPECT_FALSE(level.enemy_castle.empty());
        // gameoverbox decides how gameoverbarard is read: for 1 each entry is a key of the award
        // table, for 2 the first entry is a saviour's key.
        if (level.gameoverbox == 1) {
            for (int award : level.gameoverbarard) EXPECT_TRUE(c.dicArard.contains(award)) << award;
        }
        if (level.gameoverbox == 2) {
            ASSERT_FALSE(level.gameoverbarard.empty());
            EXPECT_TRUE(c.dicSaviourCfg.contains(level.gameoverbarard.front()));
        }
    }
}

TEST_F(PackedConfig, TheUpgradeTablesEndWithACostOfZeroAndTheSaviourRowsMeetTheirTables) {
    const auto& c = Config();
    // The map is ordered by key, so rbegin is the row of the highest level, and its zero cost
    // marks the end of the upgrades.
    EXPECT_EQ(c.dicFortressPropertyCfg.rbegin()->second.fortresscost, 0);
    EXPECT_EQ(c.dicBuyHeroCfg.rbegin()->second.herocost, 0);
    // Gear levels 0 to 14 each have a row; the last one ends the upgrade.
    for (int key = 1; key <= 15; ++key) ASSERT_TRUE(c.dicHeroPropertyCfg.contains(key)) << key;
    EXPECT_EQ(c.dicHeroPropertyCfg.at(15).level_up, 0);
    // The battle scene has three saviour places.
    EXPECT_LE(c.dicSaviourCfg.size(), 3u);
    for (const auto& [key, saviour] : c.dicSaviourCfg) {
        const auto skill = c.dicSaviourSkillCfg.find(saviour.skill);
        ASSERT_NE(skill, c.dicSaviourSkillCfg.end()) << saviour.id;
        // A skill needs one parameter for each star row, so adding a star level means extending
        // every saviour's skill too.
        EXPECT_EQ(skill->second.parameter.size(), c.dicSaviourStarCfg.size()) << saviour.id;
        EXPECT_TRUE(c.dicSaviourLevelCfg.contains(saviour.Normal_level));
        EXPECT_TRUE(c.dicSaviourStarCfg.contains(saviour.Star_level));
    }
    for (int id = 1; id <= 3; ++id) {
        EXPECT_TRUE(c.dicBannerMoudleA.contains(id)) << id;
        EXPECT_TRUE(c.dicBannerMoudleB.contains(id)) << id;
    }
    // Both end points are included and the ids are taken as consecutive, so an id added between
    // them needs a row as well.
    for (int id = game::AudioParams::AUDIO_BUTTON_fail; id <= game::AudioParams::AUDIO_bossworing; ++id)
        EXPECT_TRUE(c.dicAudio.contains(id)) << id;
}

TEST_F(PackedConfig, ANewPlayerOwnsCopiesOfEveryPackedSaviour) {
    // The models are set up only now, after the tables are filled, because a new player's saviours
    // are copied from them.
    framework::DataManagerPool::Instance().OnInit();
    auto& model = *framework::DataManagerPool::Instance().GetModel<game::GameModel>();
    // Equal sizes here and the lookup by id below together tie the player's list to the table;
    // at() throws for an id the table lacks.
    ASSERT_EQ(model.SaviourList().size(), Config().dicSaviourCfg.size());
    for (const auto& saviour : model.SaviourList())
        EXPECT_EQ(saviour.Name, Config().dicSaviourCfg.at(saviour.id).Name);
}

}  // namespace
