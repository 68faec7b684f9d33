/*
 * Runs the boot scene against a simulated phone, from the first entry to a running game and back.
 * A start request, or a game name chosen beforehand, sets off the initialisation of the modules,
 * and their completion opens the game's main scene. Leaving a game sends ReadyExitGame, returns to
 * the boot scene and starts over with fresh modules, with a transition curtain covering the
 * change. The game name, the engine type and the entry flags are static, so they decide what the
 * next entry does and must be set before Boot(). Most checks read the captured log, the active
 * scene and the calls made to the phone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/GlobalEventType.h"
#include "framework/MineGameLogicModule.h"
#include "framework/TimeModule.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "sdk/AdsManager.h"
#include "tests/framework/BootSceneFixture.h"
#include "ui/BaseUI.h"
#include "ui/TransitionAnima.h"
#include "ui/UIModule.h"

namespace {

using framework::GameFrameEntry;
using framework::GameFrameworkLoad;
using framework::GlobalData;
using framework::MsgDispatcher;

constexpr const char* kBootScene = "GameFrameworkLoad";
// The transition curtain's fade, and a frame more.
constexpr double kCurtainDown = ui::TransitionAnima::kFadeSeconds + 0.05;

class BootScene : public framework_tests::BootSceneTest {
protected:
    // Delivers the JSON the way the phone does, through its showGame callback, so a request passes
    // the bridge's own checks before it reaches the boot scene.
    void InjectStartRequest(const std::string& json) { device().InjectCallback("showGame", json); }
    int readyExits = 0;
    // Counts from the moment it is called, so it belongs just before the switch under test.
    void CountReadyExits() {
        MsgDispatcher::AddEventListener(framework::GlobalEventType::ReadyExitGame,
                                        [this](const framework::MsgArgs&) { ++readyExits; });
    }
};

TEST_F(BootScene, ColdStartWaitsForTheGameThenInitialisesTheModulesOneAFrameAfterEachCallback) {
    Boot();
    ASSERT_TRUE(RunUntilScene("MineGameMain"));
    EXPECT_TRUE(failures.empty());

    const std::vector<std::string> order = {"VersionMondule", "AssetbundleModule", "ResourcesModule"};
    const auto starts = InitStarts();
    const auto dones = InitDones();
    ASSERT_EQ(starts.size(), order.size());
    ASSERT_EQ(dones.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(starts[i].module, order[i]);
        EXPECT_EQ(dones[i].module, order[i]);
        EXPECT_LE(starts[i].frame, dones[i].frame) << order[i];
        if (i > 0) {
            // A module's completion does not start the next one in the same frame: if the first is
            // done in frame 10, the second must start in frame 11.
            EXPECT_EQ(starts[i].frame, dones[i - 1].frame + 1) << order[i] << " starts the frame after";
        }
    }
    // The first entry waited for the phone to name the game.
    std::vector<std::string> milestones = {"进入到GameFrameworkLoad场景",    "平台层通知启动游戏===Quellmoor",
                                           "开始初始化模块[VersionMondule]", "模块Initialize完成",
                                           "离开GameFrameworkLoad场景",      "当前场景 MineGameMain"};
    // The index moves on when a line holds the milestone that is due, so it reaches six only if
    // all six appear in this order. Other lines may lie between them.
    std::size_t next = 0;
    for (const auto& line : logLines)
        if (next < milestones.size() && line.find(milestones[next]) != std::string::npos) ++next;
    EXPECT_EQ(next, milestones.size())
        << "missing or out of order: " << milestones[std::min(next, milestones.size() - 1)];
    EXPECT_FALSE(GameFrameworkLoad::IsFirstEnterLoadScene);
    EXPECT_EQ(framework::AppSetting::MineGameName(), "Quellmoor");
    EXPECT_TRUE(GameFrameEntry::IsStarted());
    EXPECT_EQ(framework::AppSetting::EPlatformType(), framework::EReleasePlatform::RPGoogle);
}

TEST_F(BootScene, SecondStartRequestDuringTheBootDoesNotRestartTheChain) {
    SilenceLauncher();
    Boot();
    RunFrames(1);
    InjectStartRequest(R"({"gameName": "Quellmoor"})");
    RunFrames(1);
    // Arrives while the modules are being initialised. It has to be dropped entirely: the chain,
    // the chosen name and the game's settings stay with the first request.
    InjectStartRequest(R"({"gameName": "Tide"})");
    ASSERT_TRUE(RunUntilScene("MineGameMain"));
    EXPECT_EQ(CountLogged("开始初始化模块[VersionMondule]"), 1);
    EXPECT_EQ(CountLogged("创建模块===VersionMondule"), 1);
    EXPECT_TRUE(Logged("游戏已经在启动，忽略再次启动游戏的请求[Tide]"));
    EXPECT_EQ(GlobalData::MineAppName, "Quellmoor");
    EXPECT_EQ(framework::AppSetting::MineGameName(), "Quellmoor");

    // Once the game runs, the boot scene is gone and a request reaches nothing of it.
    InjectStartRequest(R"({"gameName": "Quellmoor"})");
    RunFrames(2);
    EXPECT_TRUE(Logged("启动游戏的请求到达时启动场景已经关闭，忽略[Quellmoor]"));
    EXPECT_EQ(CountLogged("创建模块===VersionMondule"), 1);
}

TEST_F(BootScene, GameNameThatIsNoPlainFolderNameIsRefused) {
    SilenceLauncher();
    Boot();
    RunFrames(1);
    // A missing name, the current folder, a path that climbs out and a path with a separator. The
    // name is used as a folder, so each of these has to be turned down.
    for (const char* request :
         {R"({})", R"({"gameName": "."})", R"({"gameName": "../Quellmoor"})", R"({"gameName": "a/b"})"}) {
        InjectStartRequest(request);
        RunFrames(1);
    }
    // The bridge refuses the names it can tell apart; the boot refuses the missing one.
    EXPECT_EQ(CountLogged("平台层通知启动的游戏名不合法，已拒绝"), 3);
    EXPECT_TRUE(Logged("启动游戏的请求被拒绝：游戏名[]不是单独的文件夹名"));
    EXPECT_FALSE(Logged("创建模块==="));
    // The name keeps its value for no chosen game, so a later valid request can still start one.
    EXPECT_EQ(GlobalData::MineAppName, "-1");
}

// A name that is already set when the scene opens does not come through the bridge, so the boot
// checks it on its own.
TEST_F(BootScene, ChosenGameThatIsNoPlainFolderNameIsNotStarted) {
    SilenceLauncher();
    GlobalData::MineAppName = "../Quellmoor";
    Boot();
    RunFrames(2);
    EXPECT_TRUE(Logged("游戏名[../Quellmoor]不是单独的文件夹名，不启动"));
    EXPECT_FALSE(Logged("创建模块==="));
}

TEST_F(BootScene, LeavingAndEnteringAgainShutsTheOldModulesDownAndStartsFreshOnes) {
    // A debug phone keeps the framework's log on once the game has started.
    ASSERT_TRUE(device().SetAnswer("isDebugVersion", true));
    Boot();
    // The game's host has brought its twelve modules up by the time it shows the main screen.
    ASSERT_TRUE(RunUntil([&] { return Logged("显示主UI"); }));
    // Weak pointers let the test see that the old modules are really destroyed, not just taken off
    // the list, without keeping them alive itself.
    std::vector<std::weak_ptr<framework::GameFrameModule>> old;
    for (const auto& module : GameFrameEntry::Modules()) old.push_back(module);
    // Copied now, because the module that holds it is gone after the switch.
    const auto oldCallback = GameFrameEntry::Modules().front()->InitCallback;
    CountReadyExits();
    // From here on the log covers the second run alone, which is why the counts below expect 1 and
    // not 2.
    logLines.clear();

    GameFrameEntry::StartGame("Quellmoor", "");
    ASSERT_TRUE(RunUntil([&] { return CountLogged("当前场景 MineGameMain") == 1; }));

    EXPECT_EQ(readyExits, 1);
    EXPECT_EQ(CountLogged("进入到GameFrameworkLoad场景"), 1);
    // Every module of the running game was initialised, so none is skipped.
    EXPECT_EQ(CountLogged("模块没有初始化，不进行Shutdown操作"), 0);
    for (const auto& module : old) EXPECT_TRUE(module.expired());
    EXPECT_EQ(CountLogged("创建模块===VersionMondule"), 1);
    EXPECT_EQ(InitDones().size(), 3u);
    EXPECT_FALSE(Logged("StreamingABFiles")) << "the file list of this run is kept";
    // The boot scene's three, then the game's host registers all twelve as the game scene opens.
    EXPECT_EQ(GameFrameEntry::Modules().size(), 12u);

    // A late call of the old run's completion callback moves nothing in the new one.
    const auto dones = InitDones().size();
    if (oldCallback) oldCallback();
    // The chain starts its next module a frame after a completion, so a stale call that still had
    // an effect would show within these frames.
    RunFrames(2);
    EXPECT_EQ(InitDones().size(), dones);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BootScene, AGameSwitchWaitsForTheCurtainAndTheNextGameSceneRaisesIt) {
    Boot();
    // The game has come up: its scene has handed over to the battle scene, so no scene load of the game is
    // under way while the curtain falls.
    ASSERT_TRUE(RunUntilScene("Quellmoor_Scene"));
    CountReadyExits();
    GameFrameEntry::StartGame("Quellmoor", "");
    ui::TransitionAnima& curtain = ui::TransitionAnima::I();
    EXPECT_EQ(ui::TransitionAnima::type(), ui::TransitionAnimaType::Hide);
    EXPECT_TRUE(curtain.raycaster()->enabled()) << "presses are swallowed from the start of the fade";
    // Stops a tenth of a second before the fade ends, when the old game must still be in place.
    RunSeconds(ui::TransitionAnima::kFadeSeconds - 0.1);
    EXPECT_EQ(readyExits, 0) << "the game is left only once the screen is black";
    EXPECT_EQ(ActiveScene(), "Quellmoor_Scene");

    ASSERT_TRUE(RunUntil([&] { return readyExits == 1; }));
    // Fully opaque at the moment the exit is announced, so the player does not see the scene
    // change.
    EXPECT_EQ(curtain.image()->color().a, 1.0f);
    // The log is not cleared in this test: the first line came from the cold start, the second
    // from the switch, and a third follows further down.
    ASSERT_TRUE(RunUntil([&] { return CountLogged("当前场景 MineGameMain") == 2; }));
    EXPECT_EQ(ui::TransitionAnima::type(), ui::TransitionAnimaType::Show);
    RunSeconds(kCurtainDown);
    // Once raised, the curtain must disable its raycaster as well, or it would go on swallowing
    // presses unseen.
    EXPECT_FALSE(curtain.image()->enabled());
    EXPECT_FALSE(curtain.raycaster()->enabled());
    // The game is left once its battle scene stands, so that no scene load of the game is still under way.
    ASSERT_TRUE(
        RunUntil([&] { return platform::SceneManager::GetActiveScene().name() == "Quellmoor_Scene"; }));

    // Back to the collection's home, which the phone shows: the boot scene waits behind the curtain until the
    // phone names the next game.
    SilenceLauncher();
    GameFrameEntry::BackToGameGameMenu();
    RunSeconds(kCurtainDown);
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), kBootScene);
    EXPECT_EQ(device().CallsTo("goUnionGameHomeStatic").size(), 1u);
    // The curtain is still down, because no game scene has opened to raise it.
    EXPECT_EQ(ui::TransitionAnima::type(), ui::TransitionAnimaType::Hide);
    EXPECT_TRUE(curtain.image()->enabled());
    InjectStartRequest(R"({"gameName": "Quellmoor"})");
    ASSERT_TRUE(RunUntil([&] { return CountLogged("当前场景 MineGameMain") == 3; }));
    EXPECT_EQ(ui::TransitionAnima::type(), ui::TransitionAnimaType::Show);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BootScene, EnteringTheBootSceneClosesTheOpenWindowsAtOnceAndMakesNoUiModule) {
    Boot();
    ASSERT_TRUE(RunUntilScene("MineGameMain"));
    // The game's host made the UI module as its scene opened; it has not initialised it yet, so the
    // module's own shutdown would not close anything.
    ASSERT_TRUE(GameFrameEntry::HaveModule<ui::UIModule>());
    // Puts a window straight onto the shared stack, so that something is open without going
    // through the module.
    ui::UIModule::OpenUIStack().push_back(std::make_shared<ui::BaseUI>());

    // Loads the scene directly instead of through StartGame, so the clean-up must come from
    // entering the boot scene itself.
    ASSERT_TRUE(platform::SceneManager::LoadScene(kBootScene));
    RunFrames(1);
    EXPECT_TRUE(ui::UIModule::OpenUIStack().empty());
    EXPECT_FALSE(GameFrameEntry::HaveModule<ui::UIModule>()) << "shut down with the game";
}

// One row of the entry table: the static values found on entry, then what the entry must lead to.
// No expected scene means staying in the boot scene, and a null error means that none is checked.
struct Branch {
    const char* name;
    bool goMenu;
    const char* appName;
    const char* menuScene;
    bool firstEntry;
    std::optional<std::string> expectedScene;
    int collectionHomeCalls;
    std::vector<std::vector<std::string>> showGameCalls;
    const char* error;
    bool startsTheGame;
};

void PrintTo(const Branch& b, std::ostream* out) {
    *out << b.name;
}

class CollectionBranches : public BootScene, public testing::WithParamInterface<Branch> {};

TEST_P(CollectionBranches, EntryOfTheBootSceneTakesItsBranch) {
    const Branch& b = GetParam();
    SilenceLauncher();
    platform::SceneManager::RegisterScene("TestMenu", R"({"roots": [{"name": "Menu"}]})");
    // These statics are read as the scene is entered, so all of them are set before Boot().
    GameFrameEntry::IsGoGameMenu = b.goMenu;
    GameFrameEntry::GameMenuSceneName = b.menuScene;
    GlobalData::MineAppName = b.appName;
    // The engine type and the game name come back as the arguments "2" and "Tide" in the row where
    // a later entry shows the chosen game.
    GlobalData::EngineType = 2;
    GlobalData::GameName = "Tide";
    GameFrameworkLoad::IsFirstEnterLoadScene = b.firstEntry;
    Boot();
    RunFrames(3);

    EXPECT_EQ(ActiveScene(), b.expectedScene.value_or(kBootScene));
    EXPECT_EQ(device().CallsTo("goUnionGameHomeStatic").size(),
              static_cast<std::size_t>(b.collectionHomeCalls));
    EXPECT_EQ(CallArguments("showUnionGameStatic"), b.showGameCalls);
    if (b.error) {
        EXPECT_TRUE(Logged(b.error));
    }
    EXPECT_EQ(Logged("开始初始化模块[VersionMondule]"), b.startsTheGame);
    // Takes effect in a single row, the first entry without a game and without the menu: there the
    // flag must have been cleared. In the other rows one of the later conditions is false, so the
    // check passes by itself.
    EXPECT_FALSE(GameFrameworkLoad::IsFirstEnterLoadScene && b.firstEntry && !b.goMenu &&
                 std::string(b.appName) == "-1");
}

// The menu flag is looked at first: with it, "-1" leads to the collection's home and any other
// name, "0" included, to the menu scene. Without it a named game starts at once, even on the first
// entry. With "-1" the first entry waits for the phone, and a later one asks the phone to show the
// game of the other engine.
INSTANTIATE_TEST_SUITE_P(
    BootScene, CollectionBranches,
    testing::Values(
        Branch{"MenuWithoutAGameShowsTheCollectionHome", true, "-1", "", false, {}, 1, {}, nullptr, false},
        Branch{"MenuWithAGameLoadsTheMenuScene",
               true,
               "Quellmoor",
               "TestMenu",
               false,
               "TestMenu",
               0,
               {},
               nullptr,
               false},
        Branch{
            "MenuWithAGameButNoMenuSceneStays", true, "0", "", false, {}, 0, {}, "游戏菜单场景是空的", false},
        Branch{"ChosenGameStartsAtOnce", false, "Quellmoor", "", true, {}, 0, {}, nullptr, true},
        Branch{"FirstEntryWithoutAGameWaits", false, "-1", "", true, {}, 0, {}, nullptr, false},
        Branch{"LaterEntryWithoutAGameShowsTheChosenGame",
               false,
               "-1",
               "",
               false,
               {},
               0,
               {{"2", "Tide"}},
               nullptr,
               false}),
    [](const testing::TestParamInfo<Branch>& info) { return std::string(info.param.name); });

TEST_F(BootScene, BackToTheMenuGoesHomeThroughTheSdkOrToTheMenuOfThisEngine) {
    SilenceLauncher();
    Boot();
    RunFrames(1);
    CountReadyExits();
    GameFrameEntry::BackToGameGameMenu();
    // The exit comes after the fade, so the count is taken once the curtain is down.
    RunSeconds(kCurtainDown);
    EXPECT_EQ(readyExits, 1);
    EXPECT_TRUE(GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(GlobalData::MineAppName, "-1");
    EXPECT_EQ(device().CallsTo("hideBannerStatic").size(), 1u);
    EXPECT_EQ(device().CallsTo("goUnionGameHomeStatic").size(), 1u);

    // The answer 1 puts the home page in this engine. The name becomes "0" instead of "-1", so the
    // next entry looks for a menu scene, and the phone's home is not called a second time.
    ASSERT_TRUE(device().SetAnswer("getGameHomePageEngineStatic", 1));
    GameFrameEntry::BackToGameGameMenu();
    RunFrames(2);
    EXPECT_EQ(GlobalData::MineAppName, "0");
    EXPECT_TRUE(Logged("游戏菜单场景是空的"));
    EXPECT_EQ(device().CallsTo("goUnionGameHomeStatic").size(), 1u);
}

TEST_F(BootScene, AnotherEnginesGameIsShownByTheNextEntryAndThisEnginesIsRefused) {
    SilenceLauncher();
    Boot();
    RunFrames(1);
    CountReadyExits();
    GameFrameEntry::StartOtherEngineGame(1, "Quellmoor");
    RunFrames(2);
    // Engine 1 is this one, so the call is turned down before anything is left.
    EXPECT_EQ(readyExits, 0);
    EXPECT_TRUE(Logged("[Quellmoor]是本引擎的游戏，请用StartGame启动"));

    GameFrameEntry::StartOtherEngineGame(2, "Tide");
    RunFrames(2);
    EXPECT_EQ(readyExits, 1);
    EXPECT_FALSE(GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(GlobalData::MineAppName, "-1");
    // The request is kept in the static values, and the next entry of the boot scene passes it on
    // to the phone.
    EXPECT_EQ(CallArguments("showUnionGameStatic"), (std::vector<std::vector<std::string>>{{"2", "Tide"}}));

    GameFrameEntry::StartGame("../Tide", "");
    RunFrames(2);
    // Still one: a refused name must not end what is running.
    EXPECT_EQ(readyExits, 1);
    EXPECT_TRUE(Logged("游戏名[../Tide]不是单独的文件夹名，不启动"));
}

TEST_F(BootScene, HomeScreenEntriesAndCommonSettingsReachTheSdk) {
    SilenceLauncher();
    Boot();
    RunFrames(1);
    GameFrameEntry::EnterHomeUI();
    GameFrameEntry::EnterHomeUI();
    EXPECT_EQ(GameFrameEntry::HomeUIEnterCount, 2);
    EXPECT_TRUE(Logged("IDFA:触发申请权限OpenHomeUITimes=[2] GameTimes=["));
    // The dialog is asked for on each entry, not just the first.
    EXPECT_EQ(device().CallsTo("showUpdateDalogStatic").size(), 2u);

    // The name goes in first, since CommonSettings builds the ads manager's game name from it.
    framework::AppSetting::SetMineGameName("Quellmoor");
    GameFrameEntry::CommonSettings();
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::Screen::kNeverSleep);
    ASSERT_NE(sdk::AdsManager::Instance(), nullptr);
    EXPECT_EQ(sdk::AdsManager::Instance()->GameName, "Quellmoor,None");
}

class AssetPacks : public BootScene {};

// The states are 0 for a pack that is not there, 1 for one ready to use and 2 for one requested
// and still on its way. The test follows one game through all three.
TEST_F(AssetPacks, StatesFollowTheTableAndThePhonesPacks) {
    SilenceLauncher();
    // The half second keeps the pack on its way long enough for the state 2 to be seen.
    ASSERT_TRUE(device().Apply(nlohmann::ordered_json::parse(R"({"assetPacks": {"downloadDelay": 0.5}})")));
    Boot();
    RunFrames(1);
    // Asked before the table has been read: the answer is 0 with a log line, not an exception.
    EXPECT_EQ(GameFrameEntry::GetGameAssetState("Tide"), 0);
    EXPECT_TRUE(Logged("GameInfo集合未null"));

    // The packaged table, read by the host, gives way to the test's.
    ASSERT_TRUE(RunUntil([] { return GameFrameEntry::GameInfoTable.has_value(); }));
    // Waiting for the packaged table first matters, because its late arrival would replace this
    // one. A false result is what a good table gives, as the states below show.
    ASSERT_FALSE(GameFrameEntry::ReadGameInfoConfig(
        R"([{"GameName": "Quellmoor", "GPAssetPackType": 0}, {"GameName": "Tide", "GPAssetPackType": 3}])"));
    // Type 0 means that the game has no separate pack, so it is ready without asking the phone,
    // and a download request for it ends in a log line.
    EXPECT_EQ(GameFrameEntry::GetGameAssetState("Quellmoor"), 1);
    EXPECT_TRUE(Logged("[Quellmoor]不进行资源分包"));
    GameFrameEntry::DownGameAsset("Quellmoor");
    EXPECT_TRUE(Logged("[Quellmoor]不进行资源分包,不触发下载"));
    EXPECT_EQ(GameFrameEntry::GetGameAssetState("Tide"), 0) << "not requested";

    GameFrameEntry::DownGameAsset("Tide");
    EXPECT_TRUE(Logged("本地未拥有[Tide]资源包"));
    EXPECT_TRUE(Logged("开始下载[Tide]资源"));
    EXPECT_EQ(GameFrameEntry::GetGameAssetState("Tide"), 2) << "requested";
    // Asking again while the pack is on its way sends the request once more, which makes two calls
    // to the phone, and the state remains 2.
    GameFrameEntry::DownGameAsset("Tide");
    EXPECT_TRUE(Logged("[Tide] 重新下载"));
    EXPECT_EQ(GameFrameEntry::AssetPackStates.at("Tide"), 2);
    EXPECT_EQ(device().CallsTo("downloadGoogleAsset").size(), 2u);

    // Longer than the delay of 0.5 seconds, so the pack has arrived by now.
    RunSeconds(0.6);
    EXPECT_EQ(GameFrameEntry::GetGameAssetState("Tide"), 1) << "arrived";
    // The stored state is dropped once the pack is there. The next query still answers 1, so it
    // does not depend on that entry.
    EXPECT_FALSE(GameFrameEntry::AssetPackStates.contains("Tide"));
    EXPECT_EQ(GameFrameEntry::GetGameAssetState("Tide"), 1);
    GameFrameEntry::DownGameAsset("Tide");
    EXPECT_TRUE(Logged("本地拥有[Tide]资源包,不进行重复下载"));
    // The count stays at two: a pack that is present is not requested again.
    EXPECT_EQ(device().CallsTo("downloadGoogleAsset").size(), 2u);
}

}  // namespace
