/*
 * Checks how sound names from the game's side become files and how long the device's pool
 * remembers what it plays. The fixture writes one short clip into its own folder, points the
 * streaming-assets path there and gives the pool a mixed output. The tests then either ask
 * StreamingAssetsFile directly or play through GameActHelper and advance frames. The assets path
 * is shared by the whole process, so it is saved in SetUp and put back in TearDown.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/android/MixedSoundPoolOutput.h"
#include "tests/platform/AssetFixture.h"
#include "tests/platform/DeviceFixture.h"
#include "tests/support/TempFolder.h"

namespace android_tests {
namespace {

// The phone's pool heard through the mixer, with its sounds in a streaming-assets folder of the test's own.
class MixedSoundPoolTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // Must be read before the override on the next line, or TearDown would put back this
        // test's own folder.
        previousAssets_ = platform::Application::streamingAssetsPath();
        platform::Application::SetStreamingAssetsPath(folder_.path().string());
        folder_.Write("audio/once/Hit.wav", asset_testing::Wav(8000, 1, 16, 800));  // 0.1 s
        device().soundPool().SetOutput(std::make_unique<platform::android::MixedSoundPoolOutput>());
    }
    void TearDown() override {
        device().soundPool().SetOutput(nullptr);
        platform::Application::SetStreamingAssetsPath(previousAssets_);
        DeviceTest::TearDown();
    }

    testing_support::TempFolder folder_;
    std::string previousAssets_;
};

TEST_F(MixedSoundPoolTest, FindsTheFileWithOrWithoutItsExtension) {
    using platform::android::MixedSoundPoolOutput;
    EXPECT_EQ(MixedSoundPoolOutput::StreamingAssetsFile("audio/once/Hit"),
              folder_.File("audio/once/Hit.wav"));
    EXPECT_EQ(MixedSoundPoolOutput::StreamingAssetsFile("audio/once/Hit.wav"),
              folder_.File("audio/once/Hit.wav"));
    EXPECT_EQ(MixedSoundPoolOutput::StreamingAssetsFile("audio/once/Miss"), "");
}

// A sound name from the game's side never reaches a file outside the streaming assets.
TEST_F(MixedSoundPoolTest, PathsOutsideTheStreamingAssetsAreRefused) {
    using platform::android::MixedSoundPoolOutput;
    testing_support::TempFolder outside;
    const std::string secret = outside.Write("secret.wav", asset_testing::Wav(8000, 1, 16, 80));
    // The link lies inside the folder and only its target is elsewhere, so a check of the path's
    // spelling alone would accept "link/secret".
    std::filesystem::create_symlink(outside.path(), folder_.path() / "link");
    const std::string escape = "../" + outside.path().filename().string() + "/secret";
    // The name with a zero byte passes its length, 15, because a plain literal would stop at the
    // zero and become the valid name "audio/once/Hit".
    for (const std::string& path :
         {escape, secret, secret.substr(0, secret.size() - 4), std::string("link/secret"),
          std::string("audio/../../") + outside.path().filename().string() + "/secret",
          std::string("audio/once/Hit\0", 15), std::string()}) {
        EXPECT_EQ(MixedSoundPoolOutput::StreamingAssetsFile(path), "") << path;
    }
    EXPECT_EQ(MixedSoundPoolOutput::StreamingAssetsFile("./audio/once/Hit"),
              folder_.File("./audio/once/Hit.wav"));
}

TEST_F(MixedSoundPoolTest, AOneShotThatEndsIsForgottenByTheDevicePool) {
    GameActHelper().CallStatic("preloadEffect", "audio/once/Hit,");
    const int id =
        GameActHelper().CallStatic<std::int32_t>("playEffect", "audio/once/Hit", false, 1.0f, 0.0f, 1.0f);
    ASSERT_EQ(device().soundPool().sounds().count(id), 1u);
    RunFrames(3);
    EXPECT_EQ(device().soundPool().sounds().count(id), 1u);  // 0.05 s of 0.1 s played
    // Frames are 1/60 s long, so these six bring the total to nine, 0.15 s, past the end of the
    // clip.
    RunFrames(6);
    EXPECT_EQ(device().soundPool().sounds().count(id), 0u);
}

TEST_F(MixedSoundPoolTest, ALoopPlaysUntilItIsStopped) {
    const int id =
        GameActHelper().CallStatic<std::int32_t>("playEffect", "audio/once/Hit", true, 1.0f, 0.0f, 1.0f);
    // Thirty frames are 0.5 s, five times the clip's length; a sound that did not loop would be
    // gone by now.
    RunFrames(30);
    EXPECT_EQ(device().soundPool().sounds().count(id), 1u);
    GameActHelper().CallStatic("stopEffect", id);
    RunFrames(2);
    EXPECT_TRUE(device().soundPool().sounds().empty());
}

}  // namespace
}  // namespace android_tests
