/*
 * Boots the game's modules over the streaming folder that the build packed, then checks that
 * configuration tables and the main scene can be read from it. The fixture sets up the headless
 * world first and then swaps the engine folders for the packed ones. Both tests call BootModules
 * before they load anything. Table reads go through ConfigRead, whose package is static state that
 * the table test sets itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/ConfigRead.h"
#include "framework/GameFrameEntry.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesModule.h"
#include "tests/resources/PackageFixture.h"
#include "tests/resources/PackedConfigRows.h"

namespace packedtest {

// The rows of the framework's tables as their readers declare them.
struct LangRow : framework::BaseConfig {
    std::string id, zh_cn, en;
    QUELLMOOR_FIELDS(LangRow, id, zh_cn, en)
};
struct ImageRow : framework::BaseConfig {
    std::string id;
    std::vector<std::string> zh_cn, en;
    QUELLMOOR_FIELDS(ImageRow, id, zh_cn, en)
};
struct VideoRow : framework::BaseConfig {
    // videFlag and VideFlag are two separate members that differ only in the case of one letter;
    // the table test expects both to hold the same value in the first row.
    int id = 0, videFlag = 0, VideFlag = 0, showType = 0, AudioId = 0;
    std::string ReportLable;
    QUELLMOOR_FIELDS(VideoRow, id, videFlag, VideFlag, showType, AudioId, ReportLable)
};

}  // namespace packedtest

namespace {

using resources_testing::PackageTest;

// Reads a whole table as rows. A table that cannot be read becomes an empty vector through
// value_or, so check for empty before calling front().
template <class Row>
std::vector<Row> Rows(const std::string& table) {
    return framework::ConfigRead::ReadConfigList<Row>(table).value_or(std::vector<Row>{});
}

// The streaming folder the build packed from content/ is what the game's start-up reads.
class PackedContent : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // A fatal failure in SetUp skips the test body, so an unpacked build stops here with the
        // hint and not somewhere inside the boot.
        ASSERT_TRUE(std::filesystem::exists(kPackedStreaming + "/Android/tyfwqhgndvmd"))
            << "the build packs content/ there";
        UsePackedStreaming();
        framework::AppSetting::SetMineGameName("Quellmoor");
    }
};

TEST_F(PackedContent, TheGameReadsItsConfigurationTablesFromThePackedPackage) {
    // A failed ASSERT inside BootModules only returns from that helper; the wrapper makes it end
    // this test too.
    ASSERT_NO_FATAL_FAILURE(BootModules());
    EXPECT_TRUE(framework::AppSetting::PSetting().has_value());
    const auto config = LoadPackedConfig();
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->MyAssetPackage());
    // Set before the first Rows call, because the reads below pass nothing but a table name.
    framework::ConfigRead::configRes = config;
    framework::ConfigRead::IsUserEngineJson = true;

    const auto texts = Rows<packedtest::LangRow>("LanguageConfig");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().id, "level");
    EXPECT_EQ(texts.front().en, "Level {0}");
    EXPECT_EQ(texts.front().zh_cn, "第{0}关");
    const auto images = Rows<packedtest::ImageRow>("MLanguageImageConfig");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.front().en.size(), 2u);
    const auto buttons = Rows<packedtest::VideoRow>("VideoBtnConfig");
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.front().videFlag, buttons.front().VideFlag);
    const auto sounds = Rows<resources_testing::AudioRow>("AudioConfig");
    std::vector<int> ids;
    for (const auto& row : sounds) ids.push_back(row.id);
    for (int id = 2001; id <= 2010; ++id) EXPECT_THAT(ids, testing::Contains(id));
    EXPECT_FALSE(Rows<resources_testing::EffectRow>("EffectConfig").empty());
}

TEST_F(PackedContent, TheGameSceneLoadsFromItsPackage) {
    ASSERT_NO_FATAL_FAILURE(BootModules());
    bool done = false;
    framework::GameFrameEntry::GetModule<resources::ResourcesModule>().LoadScene(
        "MineGameMain", [&](const std::shared_ptr<resources::ResourcesInfo>&) { done = true; });
    // The limit of 600 frames replaces the default of 100000, so a scene that does not arrive
    // fails soon.
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MineGameMain");
}

}  // namespace
