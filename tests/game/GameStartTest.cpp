// The game coming up in this process on the packaged content: the boot scene, the game scene's host, the
// procedures, the battle scene and the main screen over it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debugger/DebugCostomControl.h"
#include "debugger/GloabalDesc.h"
#include "debugger/ReportExtensionGameCustom.h"
#include "framework/DataManagerPool.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "game/ConfigMgr.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameModel.h"
#include "game/MineGameMain.h"
#include "game/screens/GameMainUI.h"
#include "platform/SceneObject.h"
#include "tests/framework/BootSceneFixture.h"
#include "ui/UIModule.h"

namespace {

using game::GameControl;
using testing::ElementsAre;

// Each test starts and ends with the same cleared process-wide state. The level, hero lists,
// tables and EnterGame flag live in statics, so without the reset one test's battle would show up
// in the next.
class GameStartTest : public framework_tests::BootSceneTest {
protected:
    void SetUp() override {
        BootSceneTest::SetUp();
        ResetGameState();
    }
    // The reset runs after the base teardown, so anything that teardown still changes in these
    // statics is wiped as well.
    void TearDown() override {
        BootSceneTest::TearDown();
        ResetGameState();
    }
    static void ResetGameState() {
        GameControl::Reset();
        game::ConfigMgr::Reset();
        game::MineGameMain::EnterGame = false;
    }

    // Boots until the battle scene is built and the main screen stands over it.
    void StartGame() {
        Boot();
        // ASSERT_TRUE can only stand in a function that returns void, so this helper reports a
        // start that never finishes by failing instead of by a return value.
        ASSERT_TRUE(RunUntil([] {
            auto* windows = framework::GameFrameEntry::HaveModule<ui::UIModule>();
            // The conditions are tested from left to right on each poll: the module pointer has to
            // be checked before GetUI is called through it, because the UI module may not exist
            // yet in early frames.
            return ActiveScene() == "Quellmoor_Scene" && GameControl::I().Enemy_Fort_Info && windows &&
                   windows->GetUI<Quellmoor::UI::MainMenu::GameMainUI>();
        }));
    }
    static GameControl& Control() { return GameControl::I(); }
    static game::GameModel& Model() {
        return *framework::DataManagerPool::Instance().GetModel<game::GameModel>();
    }

    // Looks for the fragments as an ordered subsequence of the log. Each search begins after the
    // previous match, so other lines may stand in between, but a fragment that was logged only
    // before its predecessor counts as missing.
    bool InOrder(const std::vector<std::string>& fragments) const {
        auto at = logLines.begin();
        for (const auto& fragment : fragments) {
            at = std::find_if(at, logLines.end(),
                              [&](const std::string& l) { return l.find(fragment) != l.npos; });
            if (at == logLines.end()) {
                ADD_FAILURE() << "missing or out of order: " << fragment;
                return false;
            }
            // Stepping past the match keeps one line from answering two fragments, so a fragment
            // listed twice needs two log lines. The end check above makes the step valid.
            ++at;
        }
        return true;
    }
};

TEST_F(GameStartTest, TheHostBringsTheGameUpInOrderAndBuildsTheFirstLevel) {
    StartGame();
    EXPECT_TRUE(InOrder({"进入到小游戏场景:Quellmoor", "模块注册完成", "模块Initialize完成", "OpenLoadingUI",
                         "LoadingUIOpen", "ConfigLoadOver", "开始游戏", "预加载完成", "显示主UI"}));
    EXPECT_TRUE(game::MineGameMain::EnterGame);
    // The four counts add up to 4 + 6 + 12 + 16 = 38, the size of both full lists below, and the
    // first two give 4 + 6 = 10, the heroes a new player begins with.
    EXPECT_THAT(Control().Fortress_Count_List, ElementsAre(4, 6, 12, 16));
    EXPECT_EQ(Control().ALL_Self_heros_List.size(), 38u);
    EXPECT_EQ(Control().simulateArrows.size(), 38u);
    // A new player has ten archers (counter 9) on the first two stages.
    EXPECT_EQ(Control().Cur_Self_heros_List.size(), 10u);
    EXPECT_EQ(Control().Self_residue, 10);
    ASSERT_TRUE(Control().LevelCfgConfig);
    EXPECT_EQ(Control().LevelCfgConfig->id, 1);
    EXPECT_EQ(Control().LevelCfgConfig->enemy_castle, "Enemy_Castle_1");
    // The number of enemies is not pinned. It only has to be positive, and the remaining count and
    // the list of enemies have to agree with it.
    EXPECT_GT(Control().Enemy_Hero_Count, 0);
    EXPECT_EQ(Control().Enemy_residue, Control().Enemy_Hero_Count);
    EXPECT_EQ(Control().Cur_enemy_Bird.size(), static_cast<std::size_t>(Control().Enemy_Hero_Count));
    EXPECT_EQ(Control().GameState, game::GameState::Gaming);
}

TEST_F(GameStartTest, TheLevelJumpSetsTheStoredAndShownLevelAndIgnoresWhatIsNoLevel) {
    StartGame();
    struct Case {
        const char* text;
        int level;
    };
    // The cases run in one game and build on each other: "12" sets the level, the next four must
    // leave it at 12, and "7" shows that jumps still work after refusals. "7x" rules out reading
    // just the leading digits, which would give 7.
    for (const Case& c :
         {Case{"12", 12}, Case{"abc", 12}, Case{"7x", 12}, Case{"-3", 12}, Case{"", 12}, Case{"7", 7}}) {
        framework::MsgDispatcher::SendMessage(game::GameEvent::TEST_STARTGAME,
                                              framework::MsgDispatcher::Args(std::string(c.text)));
        EXPECT_EQ(Model().Level(), c.level) << c.text;
        EXPECT_EQ(Control().Show_Level(), c.level) << c.text;
    }
}

TEST_F(GameStartTest, FocusLossSavesOnlyInsideTheGameAndPausesUnlessAVideoPlays) {
    int pauses = 0;
    StartGame();
    framework::MsgDispatcher::AddEventListener("GamePause", [&](const framework::MsgArgs&) { ++pauses; });
    auto* host = platform::SceneObject::Find("MineGameMain")->GetComponent<game::MineGameMain>();
    host->OnApplicationFocus(false);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(InOrder({"数据存储完成"}));
    // With a video playing, the same focus loss must leave the pause count at 1.
    framework::GlobalData::IsLookVideo = true;
    host->OnApplicationFocus(false);
    EXPECT_EQ(pauses, 1);
    // The video flag goes back first, so that in the last call only the cleared EnterGame flag can
    // hold back the pause.
    framework::GlobalData::IsLookVideo = false;
    game::MineGameMain::EnterGame = false;
    // The first focus loss already logged the save, so the log is emptied before checking that
    // none follows.
    logLines.clear();
    host->OnApplicationFocus(false);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(Logged("数据存储完成"));
}

TEST_F(GameStartTest, ReadyExitGameLeadsToOneExitAndTearsTheHostDown) {
    int exitLogic = 0;
    int exits = 0;
    StartGame();
    framework::MsgDispatcher::AddEventListener("MineGameExitLogic",
                                               [&](const framework::MsgArgs&) { ++exitLogic; });
    framework::MsgDispatcher::AddEventListener("ExitGame", [&](const framework::MsgArgs&) { ++exits; });
    framework::MsgDispatcher::SendMessage("ReadyExitGame");
    // The second frame would expose an exit that is raised again, since both counts must be
    // exactly 1.
    RunFrames(2);
    EXPECT_EQ(exitLogic, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(game::MineGameMain::EnterGame);
    EXPECT_EQ(platform::SceneObject::Find("MineGameMain"), nullptr);
}

TEST_F(GameStartTest, OnADebugPhoneBothGmToolsOfferTheLevelJump) {
    // The answer is set before the boot so that the whole start-up sees a debug phone.
    ASSERT_TRUE(device().SetAnswer("isDebugVersion", true));
    StartGame();
    const auto& window = debugger::DebugCostomControl::Commands();
    const auto command = std::find_if(window.begin(), window.end(), [](const auto& c) {
        return c.functionName == Quellmoor::GloabalDesc::跳关;
    });
    ASSERT_NE(command, window.end());
    command->functionCallBack("7");
    EXPECT_EQ(Model().Level(), 7);
    EXPECT_EQ(Control().Show_Level(), 7);
    const auto& panel = debugger::ReportExtensionGameCustom::Functions();
    const auto entry = std::find_if(panel.begin(), panel.end(), [](const auto& f) {
        return f.functionName == Quellmoor::GloabalDesc::跳关;
    });
    ASSERT_NE(entry, panel.end());
    // A level other than 7 proves that this entry's own callback made the jump, and not the
    // earlier command.
    entry->functionCallBack("3");
    EXPECT_EQ(Model().Level(), 3);
}

TEST_F(GameStartTest, AHostWhoseModulesAreGoneBeforeItsFirstFrameFinishesWithoutThem) {
    auto* host = platform::SceneObject::Create("MineGameMain");
    host->AddComponent<game::MineGameMain>();
    // There is no Boot here: the host is created by hand and the modules are shut down before any
    // frame runs, so its start-up has to reach its last log line without them.
    framework::GameFrameEntry::Shutdown();
    RunFrames(3);
    EXPECT_TRUE(Logged("模块Initialize完成"));
}

}  // namespace
