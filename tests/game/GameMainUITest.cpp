/*
 * Opens the main screen and the loading screen from the packed content and checks what the player
 * sees, what the model holds and what is reported or logged. MainScreen builds the world first:
 * scene, UI, tables, texts, SDK and data, in that order. A test then changes progress or rows,
 * calls Open, and presses buttons or calls the window directly. Results are read back through
 * outlets, GameControl, the phone's call log, log lines or pixels of a captured picture. Much of
 * this state is shared by the whole process, so TearDown resets it between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/DataManagerPool.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameModel.h"
#include "game/SimulateArrow.h"
#include "game/screens/GameLoadingUI.h"
#include "game/screens/GameMainUI.h"
#include "game/screens/IapEvent.h"
#include "platform/SceneManager.h"
#include "platform/TypeInfo.h"
#include "platform/TypeRegistration.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScreen.h"
#include "resources/ResourcesModule.h"
#include "sdk/CashDataUtility.h"
#include "sdk/ReportManager.h"
#include "sdk/UIVideoBtn.h"
#include "sdk/VexoSDKManager.h"
#include "sdk/VideoBtnManager.h"
#include "tests/game/GameFixture.h"
#include "ui/ConfirmTips.h"
#include "ui/LangModule.h"
#include "ui/UIModule.h"

namespace main_screen_test {

// Stands in for the play screen while the game has none: the main screen finds it by its name.
class StandInPlayUI : public ui::BaseUI {};

}  // namespace main_screen_test

namespace {

using framework::GameFrameEntry;
using game::GameControl;
using Quellmoor::UI::MainMenu::GameLoadingUI;
using Quellmoor::UI::MainMenu::GameMainUI;

// The packed content as the game meets it: the boot scene's canvas with the UI root, the configuration
// tables in English, the SDK bridge and a new player's model under the game control. Tests change the
// progress and the tables before they open the screen.
class MainScreen : public game_tests::GameTest {
protected:
    // The order matters: the archive is mounted before the modules boot from it, the scene is
    // there before the UI module is initialised, the tables are read before the texts are taken
    // from them, and the data managers exist before the control starts.
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kPackedStreaming + "/" + platform::Resources::kArchiveFileName))
            << "the build packs content/ there";
        // Shot captures at the same 720 by 1280, so the pixel positions in the drawing tests match
        // the layout.
        platform::UIScreen::SetSize({720, 1280});
        UsePackedStreaming();
        ASSERT_TRUE(platform::Resources::Mount(kPackedStreaming));
        // A fatal assertion inside a helper only leaves that helper. The wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(BootModules());
        // The load reports through its callback, so frames are run until the flag is set. Both
        // waits in SetUp have a limit, which turns a load that never ends into a failed test.
        bool loaded = false;
        GameFrameEntry::GetModule<resources::ResourcesModule>().LoadScene(
            "GameFrameworkLoad", [&](const std::shared_ptr<resources::ResourcesInfo>&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }, 600));
        bool ui = false;
        GameFrameEntry::Initialize(UI(), [&] { ui = true; });
        ASSERT_TRUE(RunUntil([&] { return ui; }, 600));
        const auto config = LoadPackedConfig();
        ASSERT_TRUE(config);
        Config().SetConfigABRes(config);
        Config().Initialize();
        // Needs the language table, so it comes after Config().Initialize().
        UseEnglish();
        sdk::ReportManager::useReportType = sdk::UseReportType::ALL;
        sdk::VideoBtnManager::InvalidateVideoBtnData();
        sdk::VexoSDKManager::InitSDK();
        framework::DataManagerPool::Instance().OnInit();
        // Drops the control of an earlier test before a new one is initialised, so arrows, stages
        // and video counts that a test put there do not carry over.
        GameControl::Reset();
        Control().OnInit();
        // Start-up makes its own calls and log lines. Clearing both last lets the tests count
        // reports exactly and claim that a line was not logged.
        Phone().ClearCallLog();
        logLines.clear();
    }
    // Windows are closed first, while the control, the modules and the mounted archive are still
    // there for them. The base fixture goes last, as it was set up first.
    void TearDown() override {
        UI().CloseAllNow();
        GameControl::Reset();
        ui::ConfirmTips::Reset();
        ui::UIModule::OpenUIStack().clear();
        platform::World::Reset();
        sdk::VideoBtnManager::InvalidateVideoBtnData();
        sdk::CashDataUtility::Reset();
        framework::GlobalData::Reset();
        platform::Resources::Unmount();
        GameTest::TearDown();
    }

    static ui::UIModule& UI() { return GameFrameEntry::GetModule<ui::UIModule>(); }
    static GameControl& Control() { return GameControl::I(); }

    // Turns a table row into LangData by writing it as JSON and reading that back, so the two
    // types meet through their JSON field names.
    static void UseEnglish() {
        ui::LangModule::LangTable texts;
        for (const auto& [key, row] : Config().dicLanguage)
            texts.emplace(row.id, nlohmann::json(row).get<ui::LangData>());
        auto& lang = GameFrameEntry::GetModule<ui::LangModule>();
        lang.SetLangData(texts);
        lang.SetLangType(ui::ELangType::EN);
    }

    // The screen, open with its layout bound.
    std::shared_ptr<GameMainUI> Open() {
        // Show hands back the window before its layout is there, and sceneObject is set some
        // frames later. Open gives null if that does not happen within the limit, so callers
        // assert the result before using it.
        auto window = UI().Show<GameMainUI>();
        if (!RunUntil([&] { return static_cast<bool>(window->sceneObject); }, 600)) return nullptr;
        return window;
    }

    // A missing outlet yields a marker with its name, so a comparison fails with a readable
    // message instead of a null access.
    static std::string TextOf(const GameMainUI& window, const std::string& outlet) {
        auto* text = window.Get<platform::Text>(outlet);
        return text ? text->text() : "<missing " + outlet + ">";
    }
    // False for a missing outlet as well as for a hidden one. The first test checks that the
    // upgrade cards and video buttons are bound.
    static bool Shown(const GameMainUI& window, const std::string& outlet) {
        platform::SceneObject* object = window.Get(outlet);
        return object && object->activeSelf();
    }
    // The children come in path order, so an index is the place of a level on its page, from 0 to
    // 14. The outlet must exist, as the result of Get is used unchecked.
    static std::vector<platform::Transform*> Nodes(const GameMainUI& window) {
        return window.Get("Level_Nodes")->transform().children();
    }
    // Empty when the node has no image or its image has no sprite, which lets the polling below
    // simply try again.
    static std::string SpriteOf(platform::Transform* node) {
        auto* image = node->gameObject().GetComponent<platform::Image>();
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    // Waits until the node images carry the sprites that the path asked for.
    bool PathShows(const GameMainUI& window, const std::vector<std::string>& sprites) {
        // Sprites arrive later than the layout, so the whole path is compared again until it fits
        // or the limit is reached. The list needs an entry for each node, because it is indexed by
        // node number.
        return RunUntil(
            [&] {
                const auto nodes = Nodes(window);
                for (std::size_t j = 0; j < nodes.size(); ++j)
                    if (SpriteOf(nodes[j]) != sprites[j]) return false;
                return true;
            },
            600);
    }

    // Adds the row or replaces the one with that key. Buying a castle level reads the row one
    // above the current level, so key 17 prices the step from 16 to 17.
    static void SetFortressRow(int key, int cost) {
        game::FortressPropertyCfgConfig row;
        row.id = key;
        row.fortresscost = cost;
        Config().dicFortressPropertyCfg[key] = row;
    }
    // The full name is compared too, so a type that the lookup finds under some other form of the
    // name does not count.
    static bool Registered(const std::string& screen) {
        const std::string name = std::string(GameMainUI::kScreensNamespace) + "." + screen;
        const platform::TypeInfo* type = platform::TypeRegistry::FindByName(name);
        return type && type->fullName == name;
    }
    // The screen as drawn, kept in the build folder to be looked at.
    static std::shared_ptr<platform::Texture2D> Shot(const std::string& name) {
        // The picture is read back from the written PNG, so the pixel checks see the same image
        // that a person can open. A failed capture gives null.
        const std::string path = std::string(QUELLMOOR_BINARY_DIR) + "/" + name;
        if (!platform::Screenshot::Capture(path, 720, 1280)) return nullptr;
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        return platform::Texture2D::DecodePNG(name, png, error);
    }
    // Collects the second argument of the onNewEvent calls whose first argument is the key. Calls
    // with another number of arguments are passed over.
    static std::vector<std::string> Reports(const std::string& key) {
        std::vector<std::string> texts;
        for (const auto& call : Phone().CallsTo("onNewEvent"))
            if (call.arguments.size() == 2 && call.arguments[0] == key) texts.push_back(call.arguments[1]);
        return texts;
    }
};

TEST_F(MainScreen, TheScreensComeFromTheirPackedLayoutsWithEveryOutlet) {
    auto window = Open();
    ASSERT_TRUE(window);
    // Outlet names are put together from the upgrade and a suffix. The _C face of a card is a
    // button, while the _N face is only looked up as a RectTransform.
    for (const std::string upgrade : {"ARMY", "GEAR", "CASTLE"}) {
        EXPECT_TRUE(window->Get<platform::Button>("LevelUP_" + upgrade + "_C")) << upgrade;
        EXPECT_TRUE(window->Get<platform::RectTransform>("LevelUP_" + upgrade + "_N")) << upgrade;
        EXPECT_TRUE(window->Get<sdk::UIVideoBtn>("ADS_" + upgrade)) << upgrade;
        for (const std::string text : {"_C_level", "_N_level", "_ADS_level", "_C_Cost_Num", "_N_Cost_Num"})
            EXPECT_TRUE(window->Get<platform::Text>(upgrade + text)) << upgrade + text;
    }
    for (const char* text : {"Gold_Num", "Stone_Num", "Level_Num", "enemy_Power", "self_Power_num"})
        EXPECT_TRUE(window->Get<platform::Text>(text)) << text;
    for (const char* button : {"Main_Icon", "GameSetting_Btn", "Saviour_Entry_Btn", "RemoveADS"})
        EXPECT_TRUE(window->Get<platform::Button>(button)) << button;
    EXPECT_EQ(Nodes(*window).size(), 15u);
    EXPECT_EQ(Control().Level_Nodes.size(), 15u);
    ASSERT_EQ(Control().Level_Nodes_child.size(), 15u);
    // The control keeps the first child of a node, which is the reward icon, next to the node
    // itself.
    EXPECT_EQ(Control().Level_Nodes_child[3].get(), Nodes(*window)[3]->GetChild(0));
    // Bound, as checked above, yet hidden for a new player.
    EXPECT_FALSE(Shown(*window, "RemoveADS"));
    auto* card = window->Get<platform::Image>("LevelUP_GEAR_C");
    ASSERT_TRUE(card->sprite()) << "the layout's art comes from the screen's atlas";
    EXPECT_EQ(card->sprite()->name(), "CardGreen");
    EXPECT_EQ(TextOf(*window, "Gold_Num"), "1500");
    EXPECT_EQ(TextOf(*window, "Stone_Num"), "0");
    EXPECT_EQ(TextOf(*window, "Level_Num"), "Level 1");
    // The text means "not found". The log was cleared at the end of SetUp, so this covers the
    // opening of the screen.
    EXPECT_FALSE(Logged("未找到"));

    // The main screen stays open underneath, so the pixel checks below also prove that the loading
    // screen is drawn over it.
    auto loading = UI().Show<GameLoadingUI>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(loading->sceneObject); }, 600));
    EXPECT_EQ(loading->sceneObject->transform().parent(), UI()._GetUINode("UITip"));
    auto* picture =
        loading->sceneObject->transform().Find("Picture")->gameObject().GetComponent<platform::Image>();
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite()->name(), "loading");
    RunFrames(1);
    const auto shot = Shot("loading-screen.png");
    ASSERT_TRUE(shot);
    // GetPixel counts rows from the top: row 40 lies in the sky and row 1240 near the lower edge.
    const auto sky = shot->GetPixel(40, 40);
    EXPECT_GT(sky.b, sky.r + 60) << "the picture covers the main screen: sky at the top";
    const auto field = shot->GetPixel(360, 1240);
    EXPECT_GT(field.g, field.b + 60) << "and the field at the bottom";
}

// The gold decides the card colours: 600 covers the 200 for GEAR, but neither the 640 for ARMY nor
// the 1500 for CASTLE.
TEST_F(MainScreen, TheScreenDrawsItsCardsAndButtonsOverTheScene) {
    Control().SetGold(600);  // GEAR sells, ARMY and CASTLE do not
    auto window = Open();
    ASSERT_TRUE(window);
    // The capture has to wait for the node sprites. A new player has finished no level, so the
    // first node is the next one and the other 14 lie ahead.
    ASSERT_TRUE(PathShows(*window, {GameMainUI::kNextNode, GameMainUI::kAheadNode, GameMainUI::kAheadNode,
                                    GameMainUI::kAheadNode, GameMainUI::kAheadNode, GameMainUI::kAheadNode,
                                    GameMainUI::kAheadNode, GameMainUI::kAheadNode, GameMainUI::kAheadNode,
                                    GameMainUI::kAheadNode, GameMainUI::kAheadNode, GameMainUI::kAheadNode,
                                    GameMainUI::kAheadNode, GameMainUI::kAheadNode, GameMainUI::kAheadNode}));
    RunFrames(1);
    const auto shot = Shot("main-screen.png");
    ASSERT_TRUE(shot);
    // Points from the bottom left of the portrait screen.
    const auto at = [&](int x, int y) { return shot->GetPixel(x, 1279 - y); };
    const auto gear = at(360, 200);
    EXPECT_GT(gear.g, gear.r + 40) << "the affordable GEAR card is green";
    for (const int x : {140, 580}) {
        const auto grey = at(x, 200);
        // Grey is taken as red and green lying close together. The check after it rules out a dark
        // pixel, which would pass this one too.
        EXPECT_LT(std::abs(int(grey.r) - int(grey.g)), 24) << x << ": the cards out of reach are grey";
        EXPECT_GT(grey.r, 110) << x;
    }
    const auto play = at(360, 420);
    EXPECT_GT(play.r, play.b + 80) << "the orange start button";
    // Node 7 of 0 to 14 sits in the middle at x 360 and the nodes are 44 apart, so the first is at
    // 360 - 308 = 52. The height 1020 becomes image row 259.
    const auto next = at(360 - 7 * 44, 1280 - 260);
    EXPECT_GT(next.r, next.g + 80) << "the first node of the path is the red one";
}

TEST_F(MainScreen, TheLevelPathShowsThePageOfTheNextLevel) {
    struct Case {
        int showLevel;
        int done;
        const char* caption;
    };
    // A page holds 15 levels: the 15th is the last node of the first page, the 16th the first of the next.
    for (const Case& c : {Case{0, 0, "Level 1"}, Case{14, 14, "Level 15"}, Case{15, 0, "Level 16"}}) {
        Control().SetShow_Level(c.showLevel);
        auto window = Open();
        ASSERT_TRUE(window);
        // Begins with all nodes ahead, marks the done ones, then sets the next one at index done.
        // With 14 done, nodes 0 to 13 are done, node 14 is next and none is left ahead. With level
        // count 15 the page starts over at node 0.
        std::vector<std::string> sprites(15, GameMainUI::kAheadNode);
        for (int j = 0; j < c.done; ++j) sprites[static_cast<std::size_t>(j)] = GameMainUI::kDoneNode;
        sprites[static_cast<std::size_t>(c.done)] = GameMainUI::kNextNode;
        EXPECT_TRUE(PathShows(*window, sprites)) << c.showLevel;
        EXPECT_EQ(TextOf(*window, "Level_Num"), c.caption);
        // Closing and running a frame ends this round's window, so the next round reads a newly
        // opened screen.
        UI().CloseAllNow();
        RunFrames(1);
    }
}

TEST_F(MainScreen, EachNodeShowsTheRewardOfItsLevelOnThePage) {
    // Changes the loaded table in place before the screen opens. The row must exist, as at()
    // throws for an unknown level.
    const auto reward = [](int level, int box, int boss) {
        auto& row = Config().dicLevelCfg.at(level);
        row.gameoverbox = box;
        row.enemy_Level2 = boss;
    };
    reward(16, 2, 0);  // a saviour
    reward(17, 1, 0);  // a box
    reward(18, 2, 1);  // a boss keeps the layout's icon
    reward(19, 0, 0);  // nothing
    // With 15 levels done the second page is shown, so levels 16 to 19 sit on nodes 0 to 3.
    Control().SetShow_Level(15);
    auto window = Open();
    ASSERT_TRUE(window);
    const auto icon = [&](int node) { return Nodes(*window)[static_cast<std::size_t>(node)]->GetChild(0); };
    // The saviour icon replaces the one from the layout and arrives later, so it is the one to
    // wait for.
    ASSERT_TRUE(RunUntil([&] { return SpriteOf(icon(0)) == GameMainUI::kSaviourIcon; }, 600));
    EXPECT_EQ(SpriteOf(icon(1)), GameMainUI::kBoxIcon);
    // The boss row has the same gameoverbox as the saviour row. Its enemy_Level2 is what keeps the
    // icon from being swapped.
    EXPECT_EQ(SpriteOf(icon(2)), GameMainUI::kBoxIcon);
    EXPECT_TRUE(icon(2)->gameObject().activeSelf());
    // A level without a reward hides its icon object.
    EXPECT_FALSE(icon(3)->gameObject().activeSelf());
}

TEST_F(MainScreen, TheUpgradeLevelsCountFromTheStartingArmyAndGear) {
    auto window = Open();
    ASSERT_TRUE(window);
    // The stored values have different starting points. The army count of 9 is shown as LV.1 and
    // 10 as LV.2, gear level 0 is shown as LV.1, and castle level 1 is shown as it is.
    ASSERT_EQ(Control().Cur_Soldier_Count(), 9);
    for (const char* face : {"ARMY_C_level", "ARMY_N_level", "ARMY_ADS_level"})
        EXPECT_EQ(TextOf(*window, face), "LV.1");
    for (const char* face : {"GEAR_C_level", "GEAR_N_level", "GEAR_ADS_level"})
        EXPECT_EQ(TextOf(*window, face), "LV.1");
    EXPECT_EQ(TextOf(*window, "CASTLE_C_level"), "LV.1");
    // GEAR row 1 costs 200, ARMY row 10 costs 640 and CASTLE row 2 1500; a new player has 1500 gold.
    EXPECT_EQ(TextOf(*window, "GEAR_C_Cost_Num"), "200");
    EXPECT_TRUE(Shown(*window, "LevelUP_GEAR_C"));
    EXPECT_FALSE(Shown(*window, "LevelUP_GEAR_N"));
    // The cost is written on both faces, also on the hidden one. Gold equal to the cost is enough,
    // so CASTLE shows its buyable face at 1500.
    EXPECT_EQ(TextOf(*window, "CASTLE_N_Cost_Num"), "1500");
    EXPECT_TRUE(Shown(*window, "LevelUP_CASTLE_C"));
    // GEAR power 50 + ARMY power 100 + the base 150.
    EXPECT_EQ(TextOf(*window, "self_Power_num"), "300");
}

TEST_F(MainScreen, TheEnemyPowerIsShortenedFromAThousandOn) {
    // 1250 must come out as 1.2K and not 1.3K, and 999 is the last value written in full.
    for (const auto& [power, shown] : {std::pair{1250, "1.2K"}, std::pair{999, "999"}}) {
        // Set before opening, so the screen fills its text from the changed row.
        Control().LevelCfgConfig->enemy_power = power;
        auto window = Open();
        ASSERT_TRUE(window);
        // The whole text is compared, with its colour tag, the double space and the space at the
        // end.
        EXPECT_EQ(TextOf(*window, "enemy_Power"),
                  std::string("ENEMY  POWER <color=#E13F42>") + shown + "</color> ");
        UI().CloseAllNow();
        RunFrames(1);
    }
}

TEST_F(MainScreen, TheCastleStopsAtItsCapAndAtTheEndOfItsTable) {
    // Rows 17 and 18 both exist with a price, so when the castle stops at 17 the cap is the cause
    // and not a missing row.
    SetFortressRow(17, 100);
    SetFortressRow(18, 100);
    Control().SetGold(10000);
    auto window = Open();
    ASSERT_TRUE(window);

    Control().SetFortress_Level(16);
    window->Up_CASTLE();
    EXPECT_EQ(Control().Fortress_Level(), 17) << "a row for level 16 still sells";
    // One purchase at the price of row 17: 10000 - 100 = 9900.
    EXPECT_EQ(Control().Gold(), 9900);
    ASSERT_EQ(Reports("activity_start").size(), 1u);
    EXPECT_NE(Reports("activity_start")[0].find("\"CASTLE\""), std::string::npos);
    // The text means "item obtained" and is part of the purchase report, next to the name of the
    // upgrade.
    EXPECT_NE(Reports("activity_start")[0].find("获得道具"), std::string::npos);
    window->Up_CASTLE();
    EXPECT_EQ(Control().Fortress_Level(), 17) << "past the cap whatever the table holds";
    EXPECT_EQ(Control().Gold(), 9900);

    // The shipped table ends at level 3 with a zero cost: it shows MAX and sells nothing, for gold or video.
    Control().SetFortress_Level(3);
    // The level was set past the screen, so the cards are refreshed by hand before they are read.
    window->shop_refresh();
    EXPECT_EQ(TextOf(*window, "CASTLE_C_Cost_Num"), "MAX");
    EXPECT_TRUE(Shown(*window, "LevelUP_CASTLE_C"));
    // The plate behind the cost text is made invisible through its alpha, while the card itself
    // stays shown.
    auto* plate = window->Get<platform::Text>("CASTLE_C_Cost_Num")->transform().parent();
    EXPECT_EQ(plate->gameObject().GetComponent<platform::Image>()->color().a, 0.0f);
    window->Up_CASTLE();
    // The count is set above zero and the video passed as watched, so neither can be the reason
    // why no level is given.
    Control().Look_CASTLE_ADS_Count = 3;
    window->LookCASTLEVideoCall(true);
    EXPECT_EQ(Control().Fortress_Level(), 3);
    EXPECT_EQ(Control().Gold(), 9900);
}

TEST_F(MainScreen, AMissingRowShowsMaxAndSellsNothing) {
    // A new player has gear level 0 and castle level 1, and an upgrade reads the row one above.
    // Rows 1 and 2 are therefore the ones that the first purchases need.
    Config().dicHeroPropertyCfg.erase(1);
    Config().dicFortressPropertyCfg.erase(2);
    auto window = Open();
    ASSERT_TRUE(window);
    for (const char* cost : {"GEAR_C_Cost_Num", "GEAR_N_Cost_Num", "CASTLE_C_Cost_Num", "CASTLE_N_Cost_Num"})
        EXPECT_EQ(TextOf(*window, cost), "MAX") << cost;
    EXPECT_EQ(TextOf(*window, "self_Power_num"), "0") << "no power without the GEAR row";
    // The enemy text is left empty as well, without the caption and the colour tag.
    EXPECT_EQ(TextOf(*window, "enemy_Power"), "");
    window->Up_GEAR();
    window->Up_CASTLE();
    // The video path is tried with videos left to watch, so the missing row alone has to stop it.
    Control().Look_GEAR_ADS_Count = 3;
    window->LookGEARVideoCall(true);
    EXPECT_EQ(Control().Cur_Soldier_Level(), 0);
    EXPECT_EQ(Control().Fortress_Level(), 1);
    EXPECT_EQ(Control().Gold(), 1500);
    EXPECT_TRUE(Reports("activity_start").empty());
}

TEST_F(MainScreen, TheCastleDoesNotGrowPastTheFortresssLastStage) {
    // The scene gets a fortress of two stages. Castle level 0 stands for the first stage and level
    // 1 for both, so a new player already has all of them.
    auto* fortress = platform::SceneObject::Create("Fortress");
    for (const char* stage : {"XL_a", "XXL_b"}) {
        auto* object = platform::SceneObject::Create(stage);
        object->transform().SetParent(&fortress->transform(), false);
        Control().ALL_Fortress_List.emplace_back(&object->transform());
    }
    // Far more than the 1500 of the next level, so a lack of gold cannot explain the refusal.
    Control().SetGold(10000);
    auto window = Open();
    ASSERT_TRUE(window);
    ASSERT_EQ(Control().Fortress_Level(), 1);
    window->Up_CASTLE();
    EXPECT_EQ(Control().Fortress_Level(), 1);
    EXPECT_EQ(Control().Gold(), 10000);
}

TEST_F(MainScreen, AnArmyAtItsCapSellsAgainOnceTheCastleRaisesIt) {
    // The numbers are places for soldiers on each stage. Level 1 counts the first two stages less
    // one, 4 + 6 - 1 = 9, which is just the starting army, so ARMY is full from the start.
    Control().Fortress_Count_List = {4, 6, 12, 16};
    Control().SetFortress_Level(1);
    Control().SetGold(10000);
    ASSERT_EQ(Control().Cur_Max_Soldier_Count(), 9);
    auto window = Open();
    ASSERT_TRUE(window);
    // Gold is plentiful here, so the cap decides: the _N face is shown and no video is offered.
    EXPECT_FALSE(Shown(*window, "LevelUP_ARMY_C"));
    EXPECT_TRUE(Shown(*window, "LevelUP_ARMY_N"));
    EXPECT_FALSE(Shown(*window, "ADS_ARMY"));
    EXPECT_EQ(TextOf(*window, "ARMY_C_Cost_Num"), "MAX");
    EXPECT_EQ(TextOf(*window, "ARMY_N_Cost_Num"), "MAX");
    window->Up_ARMY();
    EXPECT_EQ(Control().Cur_Soldier_Count(), 9);

    // Level 2 adds the third stage: 4 + 6 + 12 - 1 = 21. The ARMY card must become buyable through
    // this purchase, with no shop_refresh call from the test.
    window->Up_CASTLE();
    EXPECT_EQ(Control().Cur_Max_Soldier_Count(), 21);
    EXPECT_TRUE(Shown(*window, "LevelUP_ARMY_C"));
    EXPECT_FALSE(Shown(*window, "LevelUP_ARMY_N"));
    EXPECT_EQ(TextOf(*window, "ARMY_C_Cost_Num"), "640");
    window->Up_ARMY();
    EXPECT_EQ(Control().Cur_Soldier_Count(), 10);
    EXPECT_EQ(Control().Gold(), 10000 - 1500 - 640);
    EXPECT_EQ(TextOf(*window, "ARMY_C_level"), "LV.2");
}

TEST_F(MainScreen, GearBoughtWithExactlyItsCostOffersTwoFreeLevelsForVideos) {
    std::vector<game::SimulateArrow*> archers;
    // Two archers, each with a hidden effect below it, show that the level-up display reaches the
    // whole list and not just one entry.
    for (int i = 0; i < 2; ++i) {
        auto* archer = platform::SceneObject::Create("Archer");
        auto* effect = platform::SceneObject::Create("Level_Up_Effect");
        effect->transform().SetParent(&archer->transform(), false);
        effect->SetActive(false);
        archers.push_back(archer->AddComponent<game::SimulateArrow>());
        archers.back()->Level_Up_Effect.Set(&effect->transform());
        Control().simulateArrows.emplace_back(archers.back());
    }
    // Exactly the price of GEAR row 1, which leaves 0 after the purchase and puts the next level
    // out of reach.
    Control().SetGold(200);
    auto window = Open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Shown(*window, "LevelUP_GEAR_C"));
    ASSERT_FALSE(Shown(*window, "ADS_GEAR"));

    // Goes through the button, so the binding of the card to its upgrade is tested along with the
    // purchase.
    window->Get<platform::Button>("LevelUP_GEAR_C")->Press();
    EXPECT_EQ(Control().Gold(), 0);
    EXPECT_EQ(Control().Cur_Soldier_Level(), 1);
    EXPECT_EQ(TextOf(*window, "GEAR_C_level"), "LV.2");
    EXPECT_TRUE(Shown(*window, "LevelUP_GEAR_N"));
    EXPECT_TRUE(Shown(*window, "ADS_GEAR")) << "the next level costs 350";
    ASSERT_EQ(Reports("activity_start").size(), 1u);
    EXPECT_NE(Reports("activity_start")[0].find("\"GEAR\""), std::string::npos);
    // Gives the level-up display a few frames to start its tweens.
    RunFrames(3);
    for (auto* archer : archers) EXPECT_TRUE(archer->LevelUpTween().IsActive()) << "the level-up show";

    window->LookGEARVideoCall(false);
    EXPECT_EQ(Control().Cur_Soldier_Level(), 1) << "a video not watched gives nothing";
    // The first watched video gives a level and keeps the offer. The second gives another, brings
    // the count to 0 and hides the button, with the gold staying at 0.
    window->LookGEARVideoCall(true);
    EXPECT_EQ(Control().Cur_Soldier_Level(), 2);
    EXPECT_TRUE(Shown(*window, "ADS_GEAR"));
    window->LookGEARVideoCall(true);
    EXPECT_EQ(Control().Cur_Soldier_Level(), 3);
    EXPECT_FALSE(Shown(*window, "ADS_GEAR"));
    EXPECT_EQ(Control().Look_GEAR_ADS_Count, 0);
    EXPECT_EQ(Control().Gold(), 0);
    EXPECT_EQ(Reports("activity_start").size(), 1u) << "videos send no purchase report";
}

TEST_F(MainScreen, TheUpgradesPulseOnlyAfterALostBattle) {
    // The lost battle comes first, so the second round also shows that no pulse is left over from
    // it.
    for (const int failed : {1, 0}) {
        Control().Is_Fail_Main = failed;
        auto window = Open();
        ASSERT_TRUE(window);
        // A quarter of a second lands inside the pulse, where the scale is clearly above 1. The
        // upper bound of 1.15 has a small margin for float rounding.
        RunSeconds(0.25);
        for (const char* button : {"LevelUP_ARMY_C", "LevelUP_GEAR_C", "LevelUP_CASTLE_C"}) {
            const float scale = window->Get(button)->transform().localScale().x;
            if (failed) {
                EXPECT_GT(scale, 1.01f) << button;
                EXPECT_LE(scale, 1.15f + 1e-4f) << button;
            } else {
                EXPECT_FLOAT_EQ(scale, 1.0f) << button;
            }
        }
        UI().CloseAllNow();
        RunFrames(1);
    }
}

TEST_F(MainScreen, ButtonsOfScreensNotBuiltYetOnlySaySo) {
    Control().Is_Fail_Main = 1;
    auto window = Open();
    ASSERT_TRUE(window);
    RunFrames(1);
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c : {Case{"Main_Icon", "GamePlayUI"}, Case{"GameSetting_Btn", "GameSettingUI"},
                          Case{"Saviour_Entry_Btn", "ShopUI"}}) {
        // Once a type of that name is registered the button opens it, so this case no longer
        // applies. The play screen type added by the next test has the same effect if that test
        // ran earlier.
        if (Registered(c.screen)) continue;  // built since
        window->Get<platform::Button>(c.button)->Press();
        RunFrames(2);
        // The text says that the named screen is not available.
        EXPECT_TRUE(Logged(std::string("界面[") + c.screen + "]不可用")) << c.button;
    }
    EXPECT_EQ(UI().GetUI<GameMainUI>(), window) << "the main screen stays open";
    EXPECT_EQ(UI().UIList().size(), 1u);
    // A start that leads nowhere must keep the lost-battle mark and send no game_start report.
    EXPECT_EQ(Control().Is_Fail_Main, 1);
    EXPECT_TRUE(Reports("game_start").empty());
}

TEST_F(MainScreen, TheStartButtonReportsTheLevelAndHandsOverToThePlayScreen) {
    // Added only if the name is free. MainScreen's TearDown does not take the type out again, so a
    // repeated run finds it registered.
    if (!Registered("GamePlayUI"))
        platform::TypeRegistry::Add(platform::MakeTypeInfo<main_screen_test::StandInPlayUI, ui::BaseUI>(
            std::string(GameMainUI::kScreensNamespace) + ".GamePlayUI"));
    Control().Is_Fail_Main = 1;
    Control().SetShow_Level(6);
    auto window = Open();
    ASSERT_TRUE(window);
    window->Get<platform::Button>("Main_Icon")->Press();
    // A start that succeeds clears the lost-battle mark, opens the play screen and closes this
    // one.
    EXPECT_EQ(Control().Is_Fail_Main, 0);
    EXPECT_TRUE(UI().GetUI("GamePlayUI"));
    EXPECT_FALSE(UI().GetUI<GameMainUI>());
    const auto starts = Reports("game_start");
    ASSERT_EQ(starts.size(), 1u);
    const auto record = nlohmann::json::parse(starts[0]);
    EXPECT_EQ(record.value("game_name", ""), "Quellmoor");
    // The report counts levels from 1, so 6 finished levels give 7.
    EXPECT_EQ(record.value("mode_level", 0), 7);
}

TEST_F(MainScreen, AGrantedRemoveAdsProductSwitchesAdvertsOff) {
    auto window = Open();
    ASSERT_TRUE(window);
    // The same message is sent for both products, so the id it carries has to decide. A coin
    // product must leave the adverts on.
    framework::MsgDispatcher::SendMessage(game::IapEvent::ADS_BUY_SUCESS,
                                          framework::MsgDispatcher::Args(std::string("orvandel.coins")));
    EXPECT_NE(sdk::CashDataUtility::SDKCashData().RemoveAdsState, 1);
    framework::MsgDispatcher::SendMessage(game::IapEvent::ADS_BUY_SUCESS,
                                          framework::MsgDispatcher::Args(std::string("orvandel.removeads")));
    EXPECT_EQ(sdk::CashDataUtility::SDKCashData().RemoveAdsState, 1);
}

TEST_F(MainScreen, ClosingTheScreenStopsItsListeners) {
    auto window = Open();
    ASSERT_TRUE(window);
    // The test still holds the window, so the listeners must go because of the close and not
    // because the object is destroyed.
    UI().CloseAllNow();
    RunFrames(1);
    // A gold change and a refresh message after the close must not reach the layout that is gone.
    Control().SetGold(77);
    framework::MsgDispatcher::SendMessage(game::GameEvent::HERO_SHOP_REFRESH);
    EXPECT_FALSE(framework::MsgDispatcher::HasEventListener(game::GameEvent::REFRESH_GOLD));
    EXPECT_FALSE(framework::MsgDispatcher::HasEventListener(game::IapEvent::ADS_BUY_SUCESS));
}

}  // namespace
