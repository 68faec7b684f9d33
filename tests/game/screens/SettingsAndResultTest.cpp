// The settings window and the result screen over the packed layouts, with the game's models made as the
// start-up makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/GlobalData.h"
#include "game/screens/GameOverUI.h"
#include "game/screens/GameSettingUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/game/screens/ShopFixture.h"
#include "ui/AudioManager.h"

namespace {

using Quellmoor::UI::MainMenu::GameOverUI;
using Quellmoor::UI::MainMenu::GameSettingUI;

// Adds a level 1 row to the shop set-up, paying 50 gold for a win and 20 for a loss; the amounts
// checked below come from it.
class ScreensTest : public game_tests::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        game::LevelCfgConfig row;
        row.id = 1;
        row.win_award = 50;
        row.lost_award = 20;
        Config().dicLevelCfg[1] = row;
        // The row is in the table before the models are made, and the control is initialised after
        // them.
        framework::DataManagerPool::Instance().OnInit();
        Control().OnInit();
        Control().LevelCfgConfig = row;
    }

    // Gives back null if the window's scene object does not appear in time, so callers assert the
    // result before they use it.
    template <class T>
    std::shared_ptr<T> OpenWindow(ui::UIModule::WindowArgs args = {}) {
        auto window = UI().Show<T>(std::move(args));
        if (!RunUntil([&] { return static_cast<bool>(window->sceneObject); }, 600)) return nullptr;
        RunFrames(2);
        return window;
    }
    static std::string TextOf(const ui::BaseUI& window, const char* outlet) {
        auto* text = window.Get<platform::Text>(outlet);
        return text ? text->text() : "<none>";
    }
};

// Both toggles are inverted: on means silenced. A stored vibration of 0 therefore shows as on, and
// switching the toggle off stores 1.
TEST_F(ScreensTest, TheSettingsTogglesShowAndWriteSoundAndVibration) {
    framework::GlobalData::SetMusicGameVolume(0.5f);
    framework::GlobalData::SetVibration(0);
    auto settings = OpenWindow<GameSettingUI>();
    ASSERT_TRUE(settings);
    auto* mute = settings->Get<platform::Toggle>("ToggleMute");
    auto* shake = settings->Get<platform::Toggle>("ToggleShake");
    ASSERT_TRUE(mute && shake);
    EXPECT_FALSE(mute->isOn()) << "a volume of 0.5 is not muted";
    EXPECT_TRUE(shake->isOn()) << "vibration is off";
    EXPECT_FALSE(settings->Get("huifu")->activeSelf());
    mute->SetIsOn(true);
    EXPECT_FLOAT_EQ(framework::GlobalData::MusicGameVolume(), 0.0f);
    mute->SetIsOn(false);
    EXPECT_FLOAT_EQ(framework::GlobalData::MusicGameVolume(), 1.0f) << "back to full, not to 0.5";
    shake->SetIsOn(false);
    EXPECT_EQ(framework::GlobalData::Vibration(), 1);
}

// Opening the window already pays the award of 50, before any click; the video offer shows twice
// that, 100. The first click moves the level to 1, and the second click and the late video answer
// must change nothing.
TEST_F(ScreensTest, AWinPaysTheLevelsGoldAndGoingOnTwiceMovesOnOnce) {
    const int gold = Control().Gold();
    auto result = OpenWindow<GameOverUI>(ui::UIModule::WindowArgs{std::string("V")});
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->is_Win);
    EXPECT_EQ(Control().Gold(), gold + 50);
    EXPECT_EQ(TextOf(*result, "V_Coin_Count"), "+50");
    EXPECT_EQ(TextOf(*result, "ADS_Coin_Count"), "100");
    EXPECT_EQ(Control().Is_Fail_Main, 0);
    result->Click_Btn();
    result->Click_Btn();
    result->LookVideoCall(true);
    EXPECT_EQ(Control().LEVEL(), 1);
    EXPECT_EQ(Control().Show_Level(), 1);
    EXPECT_EQ(Control().Gold(), gold + 50) << "a video answer after going on grants nothing";
}

// The total of 100 is 50 paid on opening plus 50 for the video. A watched video also moves the
// level on without a click.
TEST_F(ScreensTest, TheDoubleGoldVideoPaysTheAwardASecondTime) {
    const int gold = Control().Gold();
    auto result = OpenWindow<GameOverUI>(ui::UIModule::WindowArgs{std::string("V")});
    ASSERT_TRUE(result);
    result->LookVideoCall(true);
    EXPECT_EQ(Control().Gold(), gold + 100);
    EXPECT_EQ(Control().LEVEL(), 1);
}

TEST_F(ScreensTest, ALossPaysItsGoldAndLeavesTheLevel) {
    const int gold = Control().Gold();
    auto result = OpenWindow<GameOverUI>(ui::UIModule::WindowArgs{std::string("F")});
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->is_Win);
    EXPECT_EQ(Control().Gold(), gold + 20);
    // The failure mark is set on opening, while the level is checked after the click and stays at
    // 0.
    EXPECT_EQ(Control().Is_Fail_Main, 1);
    result->Click_Btn();
    EXPECT_EQ(Control().LEVEL(), 0);
    EXPECT_EQ(Control().Show_Level(), 0);
}

}  // namespace
