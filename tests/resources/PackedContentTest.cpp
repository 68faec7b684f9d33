#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/ConfigRead.h"
#include "framework/EngineFolders.h"
#include "framework/GameFrameEntry.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"
#include "tests/resources/PackageFixture.h"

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
    int id = 0, videFlag = 0, VideFlag = 0, showType = 0, AudioId = 0;
    std::string ReportLable;
    QUELLMOOR_FIELDS(VideoRow, id, videFlag, VideFlag, showType, AudioId, ReportLable)
};
struct AudioRow : framework::BaseConfig {
    int id = 0, VoiceType = 0, Atype = 0, Ptype = 0, StartTime = 0, EndTime = 0, Vol = 0;
    std::string ResPath;
    QUELLMOOR_FIELDS(AudioRow, id, VoiceType, Atype, Ptype, StartTime, EndTime, Vol, ResPath)
};
struct EffectRow : framework::BaseConfig {
    int id = 0, type = 0;
    std::string res;
    double duration = 0;
    QUELLMOOR_FIELDS(EffectRow, id, type, res, duration)
};

}  // namespace packedtest

namespace {

using framework::GameFrameEntry;
using resources_testing::PackageTest;

const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

template <class Row>
std::vector<Row> Rows(const std::string& table) {
    return framework::ConfigRead::ReadConfigList<Row>(table).value_or(std::vector<Row>{});
}

// The streaming folder the build packed from content/ is what the game's start-up reads.
class PackedContent : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kStreaming + "/Android/tyfwqhgndvmd"))
            << "the build packs content/ there";
        framework::EngineFolders::Set({root + "/app/Data", root + "/persistent", kStreaming});
        framework::AppSetting::SetMineGameName("Quellmoor");
        resources::ResourcesModule::bundleServices.reset();
    }

    // The boot's order: each module initialised once the one before has called back.
    void Boot() {
        bool version = false, assets = false, loaded = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::VersionMondule>(),
                                   [&] { version = true; });
        ASSERT_TRUE(RunUntil([&] { return version; }, 600));
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::AssetbundleModule>(),
                                   [&] { assets = true; });
        ASSERT_TRUE(RunUntil([&] { return assets; }, 600));
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<resources::ResourcesModule>(),
                                   [&] { loaded = true; });
        ASSERT_TRUE(loaded);
        GameFrameEntry::Start();
    }
};

TEST_F(PackedContent, TheGameReadsItsConfigurationTablesFromThePackedPackage) {
    Boot();
    EXPECT_TRUE(framework::AppSetting::PSetting().has_value());
    std::shared_ptr<resources::ResourcesInfo> config;
    GameFrameEntry::GetModule<resources::ResourcesModule>().LoadAsset(
        "Data/Config", [&](const std::shared_ptr<resources::ResourcesInfo>& info) { config = info; });
    ASSERT_TRUE(RunUntil([&] { return config != nullptr; }, 600));
    ASSERT_TRUE(config->MyAssetPackage());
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
    const auto sounds = Rows<packedtest::AudioRow>("AudioConfig");
    std::vector<int> ids;
    for (const auto& row : sounds) ids.push_back(row.id);
    for (int id = 2001; id <= 2010; ++id) EXPECT_THAT(ids, testing::Contains(id));
    EXPECT_FALSE(Rows<packedtest::EffectRow>("EffectConfig").empty());
}

TEST_F(PackedContent, TheGameSceneLoadsFromItsPackage) {
    Boot();
    bool done = false;
    GameFrameEntry::GetModule<resources::ResourcesModule>().LoadScene(
        "MineGameMain", [&](const std::shared_ptr<resources::ResourcesInfo>&) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "MineGameMain");
}

}  // namespace
