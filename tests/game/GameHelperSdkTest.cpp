/*
 * Checks that the helper takes video readiness, review mode and vibration from the SDK bridge,
 * which SetUp starts before each test, by setting device answers and counting device calls.
 */
#include <gtest/gtest.h>

#include "framework/GlobalData.h"
#include "game/GameHelper.h"
#include "sdk/SDKExtension.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using game::GameHelper;

// The helper's forwards on a started SDK bridge.
class GameHelperSdkTest : public sdk_tests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        sdk::VexoSDKManager::InitSDK();
    }
};

TEST_F(GameHelperSdkTest, VideoReadinessAndTheReviewModeComeFromTheSdk) {
    EXPECT_TRUE(GameHelper::IsVideoReady());
    EXPECT_FALSE(GameHelper::IsDesignMode());
    Answer("getDesignModeStatic", 1);
    framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::DesignMode, true);
    EXPECT_TRUE(GameHelper::IsDesignMode());
    EXPECT_FALSE(GameHelper::IsVideoReady()) << "no videos in review";
}

TEST_F(GameHelperSdkTest, VibrationGoesToTheDeviceWhenThePlayerAllowsIt) {
    // Vibration is not yet allowed in the global data, so this request is dropped; the identical
    // call after SetVibration(1) is the one counted.
    GameHelper::Vibrate(40, 1);
    EXPECT_EQ(CallCount("vibrateStatic"), 0u);
    framework::GlobalData::SetVibration(1);
    GameHelper::Vibrate(40, 1);
    EXPECT_EQ(CallCount("vibrateStatic"), 1u);
}

}  // namespace
