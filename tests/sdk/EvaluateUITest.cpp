/*
 * Drives the rating window as a player would: it opens the window in a given style, presses
 * buttons found by their path, and checks what is shown, reported, stored and asked of the phone.
 * Most tests open the window directly, past the policy that normally decides whether to ask; some
 * go through the user manager to show how the two connect. The stored day, opening count and
 * answer carry over from one opening to the next within a test. The last tests cover the rewarded
 * rating, where the game supplies its own window and the framework handles stars, store and the
 * delayed reward.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GameFrameEntry.h"
#include "framework/GlobalData.h"
#include "framework/UserDataPrefs.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/AppUserManager.h"
#include "sdk/EvaluateUI.h"
#include "sdk/IDriveEvaluateProcedure.h"
#include "sdk/SDKToolManager.h"
#include "tests/sdk/ReportFixture.h"
#include "ui/GameFrameWorkLang.h"
#include "ui/UIModule.h"

namespace {

using framework::GlobalData;
using sdk::EvaluateStyle;
using sdk::EvaluateUI;

const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

// The RectTransform is handed over at creation, so the object has it from the start and the cast
// in SetUp succeeds. Passing false to SetParent keeps the local values instead of the world
// position. Without a parent the object stays a root.
platform::SceneObject* MakeRect(const std::string& name, platform::Transform* parent) {
    auto* object = platform::SceneObject::Create(name, nullptr, std::make_unique<platform::RectTransform>());
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

// The game's built-in rating window over a UI canvas with the message layer, on a fresh phone.
class EvaluateUITest : public sdk_tests::ReportTest {
protected:
    // Builds the least the window needs: a canvas holding UIRoot, which holds the UIMessage layer
    // the window is placed under. The UI module is then pointed at the canvas and root, which has
    // to happen before a window is opened.
    void SetUp() override {
        ReportTest::SetUp();
        // A debug build of the native side, so that the day check keeps the framework log on.
        sdk::SDKToolManager::Instance()->IsDebugVer = true;
        ASSERT_TRUE(platform::Resources::Mount(kStreaming)) << "the build packs content/ there";
        platform::SceneObject* canvas = MakeRect("GFUICanvas", nullptr);
        canvas->AddComponent<platform::Canvas>();
        scaler = canvas->AddComponent<platform::CanvasScaler>();
        // The window's scale depends on this width: the tests expect 0.66 at 720 and 1.0 at 1080.
        scaler->SetReferenceResolution({720.0f, 1280.0f});
        platform::SceneObject* root = MakeRect("UIRoot", &canvas->transform());
        MakeRect("UIMessage", &root->transform());
        UI().canvas = canvas;
        UI().UIRoot = dynamic_cast<platform::RectTransform*>(&root->transform());
    }
    // The framework's modules shut down first, while the mounted assets and the scene still exist.
    void TearDown() override {
        framework::GameFrameEntry::Shutdown();
        platform::Resources::Unmount();
        ReportTest::TearDown();
    }

    static ui::UIModule& UI() { return framework::GameFrameEntry::GetModule<ui::UIModule>(); }

    // Opens the window without asking the rating policy. The callback counts how often the window
    // reports that it closed.
    void Open(const std::string& style) {
        EvaluateUI::ShowEvaluateUI(style, [this] { ++closes; });
    }
    // Asks the controller anew at each call, so a window that was rebuilt is found as well. The
    // window must have been opened once, or there is no instance to ask.
    static platform::SceneObject* Window() { return EvaluateUI::instance()->root(); }
    static platform::SceneObject* Find(const std::string& path) {
        platform::Transform* found = Window()->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    // Looks at the whole chain of parents: a button counts as hidden when the panel above it is
    // off. A path that does not exist also counts as hidden.
    static bool Shown(const std::string& path) {
        platform::SceneObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    // A failed check returns from this function and not from the test, so the press is skipped
    // while the later lines still run.
    static void Click(const std::string& path) {
        ASSERT_TRUE(Shown(path)) << path;
        Find(path)->GetComponent<platform::Button>()->Press();
    }
    static std::string TextOf(const std::string& path) {
        return Find(path)->GetComponentInChildren<platform::Text>(true)->text();
    }
    // Reads the star's own switch, so the answer does not depend on whether the panel above it is
    // shown.
    static std::vector<bool> ChoiceStarsShown() {
        std::vector<bool> shown;
        for (int i = 1; i <= 5; ++i)
            shown.push_back(Find("New/Choise/Star" + std::to_string(i))->activeSelf());
        return shown;
    }
    // Moves the stored day and not the clock, so the next opening does not fall on the day of the
    // last one.
    static void NextDay() { GlobalData::SetDay(GlobalData::Day() + 1); }

    platform::CanvasScaler* scaler = nullptr;
    int closes = 0;
};

TEST_F(EvaluateUITest, TheOldStyleAsksInTheFrameworksOwnTextsAndSendsALikerToTheStore) {
    Open("1");
    ASSERT_TRUE(Window());
    EXPECT_EQ(Window()->transform().parent()->gameObject().name(), "UIMessage");
    EXPECT_FLOAT_EQ(Window()->transform().localScale().x, 0.66f) << "laid out for 1080, shown under 720";
    EXPECT_TRUE(Shown("Old"));
    EXPECT_FALSE(Shown("New"));
    EXPECT_FALSE(Shown("XunWenpingjia"));
    EXPECT_EQ(TextOf("Old/txtTitle"), "你喜欢我们的游戏吗？");
    EXPECT_EQ(TextOf("Old/btnGoEvaluate"), "喜欢，去鼓励一下 :)");
    // Count and day are recorded by the opening itself, before the player has pressed anything.
    EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 1);
    EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), GlobalData::Day());

    Click("Old/btnGoEvaluate");
    // The number after "open" is the opening count, so a second opening reports "open2".
    EXPECT_EQ(Events(), (std::vector<std::string>{"onEvent(pingjia|open1)", "onEvent(pingjia|like)"}));
    EXPECT_EQ(CallCount("showEvaluate"), 1u);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    // Closing hides the window and keeps the object for the next opening.
    EXPECT_FALSE(Window()->activeSelf());
    EXPECT_EQ(closes, 1);
}

// Waiting closes the window but leaves the stored answer at 0, so the player can be asked again.
// Disliking opens the feedback page and counts as an answer, just like going to the store. Both
// report that the window closed, which gives two closes.
TEST_F(EvaluateUITest, TheOldStylesOtherButtons) {
    Open("1");
    Click("Old/btnWait");
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 0) << "waiting is no answer";
    NextDay();
    Open("1");
    Click("Old/btnUnLike");
    EXPECT_EQ(CallCount("showFeedback"), 1u);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onEvent(pingjia|open1)", "onEvent(pingjia|close)",
                                                  "onEvent(pingjia|open2)", "onEvent(pingjia|feedback)"}));
    EXPECT_EQ(closes, 2);
}

// One press of a star under one style. The star list stays empty for presses that go to the store,
// since the test ends before comparing it.
struct StarCase {
    const char* name;
    const char* style;
    const char* pressed;
    bool toStore;
    std::vector<bool> starsLeft;  // the choice images still shown when the feedback choice opens
};

// GoogleTest uses this to print the parameter in its messages; without it the struct would appear
// as raw bytes. It must stay in the namespace of the type to be found.
void PrintTo(const StarCase& c, std::ostream* out) {
    *out << c.name;
}

class StarPress : public EvaluateUITest, public testing::WithParamInterface<StarCase> {};

// Any press counts as an answer, whichever way it leads. From the threshold up the store opens and
// the window hides; below it the window stays and offers feedback instead.
TEST_P(StarPress, OpensTheStoreAtTheStylesThresholdElseOffersFeedback) {
    const StarCase& c = GetParam();
    Open(c.style);
    EXPECT_TRUE(Shown("New"));
    EXPECT_FALSE(Shown("New/Choise"));
    EXPECT_FALSE(Shown("New/NewBtnTrue"));
    EXPECT_FALSE(Shown("New/NewBtnFasle"));
    Click(std::string("New/NoChoise/") + c.pressed);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_EQ(Events().back(), std::string("onEvent(xingpinjia|click") + c.pressed + ")");
    EXPECT_EQ(CallCount("showEvaluate"), c.toStore ? 1u : 0u);
    EXPECT_EQ(Window()->activeSelf(), !c.toStore);
    if (c.toStore) return;
    EXPECT_TRUE(Shown("New/Choise"));
    // The star images left on match the pressed number: pressing 3 leaves the first three shown
    // and the last two hidden.
    EXPECT_EQ(ChoiceStarsShown(), c.starsLeft);
    EXPECT_TRUE(Shown("New/NewBtnTrue"));
    EXPECT_TRUE(Shown("New/NewBtnFasle"));
    EXPECT_FALSE(Shown("New/NewBtnNext"));
}

INSTANTIATE_TEST_SUITE_P(
    EvaluateUI, StarPress,
    testing::Values(StarCase{"OneStarIsEnoughFor2p1", "2.1", "1", true, {}},
                    StarCase{"ThreeStarsUnder2p4", "2.4", "3", false, {true, true, true, false, false}},
                    StarCase{"FourStarsFor2p4", "2.4", "4", true, {}},
                    StarCase{"FourStarsUnder2p5", "2.5", "4", false, {true, true, true, true, false}},
                    StarCase{"FiveStarsFor2p5", "2.5", "5", true, {}},
                    StarCase{"AnUnknownCodeIs2p5", "9.9", "4", false, {true, true, true, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EvaluateUITest, AfterAStarPressTheStarsAreDeadButTheChoiceButtonsWork) {
    Open("2.5");
    EXPECT_EQ(TextOf("New/New_title"), "给我们评分");
    EXPECT_EQ(TextOf("New/NewBtnNext"), "下次再说");
    Click("New/NoChoise/2");
    // The star is still visible, or Click would fail, but its press changes nothing: no store
    // call, no second event, and the images still show two stars.
    Click("New/NoChoise/5");
    EXPECT_EQ(CallCount("showEvaluate"), 0u) << "only the first press counts";
    EXPECT_EQ(ChoiceStarsShown(), (std::vector<bool>{true, true, false, false, false}));
    Click("New/NewBtnTrue");
    EXPECT_EQ(CallCount("showFeedback"), 1u);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"onEvent(xingpinjia|open1)", "onEvent(xingpinjia|click2)"}));
}

// An opening without an answer may happen twice more. The third one stores the answer as soon as
// the window appears, before any press, so that the policy refuses from then on.
TEST_F(EvaluateUITest, TheThirdOpeningIsTheLastAndTheWindowKeepsItsFirstStyle) {
    Open("1");
    Click("Old/btnWait");
    NextDay();
    Open("2.5");
    EXPECT_TRUE(Shown("Old")) << "the controller keeps the style it was made with";
    Click("Old/btnWait");
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 0);
    NextDay();
    Open("1");
    EXPECT_TRUE(Window()->activeSelf()) << "shown that third time";
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    // With a new day the refusal below cannot come from the check for a prompt already shown
    // today.
    NextDay();
    EXPECT_FALSE(sdk::AppUserManager::Instance()->ShowEvaluate_M([] {}));
    EXPECT_TRUE(Logged("显示评价失败----已经弹出了评价"));
}

// This style opens and is answered without any event, unlike the other two, yet its yes still
// stores the answer and calls the store.
TEST_F(EvaluateUITest, TheAskStyleReportsNothingAndItsYesGoesToTheStore) {
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    Open("2.51");
    EXPECT_FLOAT_EQ(Window()->transform().localScale().x, 1.0f);
    EXPECT_TRUE(Shown("XunWenpingjia"));
    EXPECT_EQ(TextOf("XunWenpingjia/btnXwGoEvaluate"), "喜欢！");
    Click("XunWenpingjia/btnXwGoEvaluate");
    EXPECT_EQ(CallCount("showEvaluate"), 1u);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_TRUE(Events().empty());
}

// The controller outlives its window object, so the next opening has to notice the loss and build
// a new one. The destroyed window never reports a close; the one counted comes from the second
// window.
TEST_F(EvaluateUITest, ADestroyedWindowIsBuiltAgainAtTheNextOpening) {
    Open("2.4");
    platform::DestroyImmediate(Window());
    NextDay();
    Open("2.4");
    ASSERT_TRUE(Window());
    EXPECT_TRUE(Shown("New"));
    Click("New/NewBtnNext");
    EXPECT_EQ(Events().back(), "onEvent(xingpinjia|close)");
    EXPECT_EQ(closes, 1);
}

TEST_F(EvaluateUITest, TheRatingPolicyOpensThisWindow) {
    ASSERT_TRUE(sdk::AppUserManager::Instance()->ShowEvaluate_M([this] { ++closes; }));
    ASSERT_TRUE(EvaluateUI::instance());
    EXPECT_EQ(EvaluateUI::instance()->style, EvaluateStyle::new2Point5) << "the phone's \"pingjia2020\"";
    Click("New/NewBtnNext");
    EXPECT_EQ(closes, 1);
}

// A game's rewarded rating: its window and reward are counted, the reward where the test can still see it
// after the procedure is gone.
class CountingProcedure : public sdk::IDriveEvaluateProcedure {
public:
    // Keeps a reference to the caller's counter, so that integer must outlive the procedure and
    // the delayed reward.
    explicit CountingProcedure(int& rewards) : rewards_(rewards) {}
    void OpenDirveEvaluateUI() override { ++opened; }
    void SendReward() override { ++rewards_; }
    void CloseDirveEvaluateUI() override { ++closed; }
    int opened = 0;
    int closed = 0;

private:
    int& rewards_;
};

// Style 3.5 sets the bar at five stars, so a press of 5 opens the store, closes the game's window
// and starts the wait for the reward. The second press adds no event, no store call and no second
// reward.
TEST_F(EvaluateUITest, ARewardedRatingRewardsEnoughStarsFiveRealSecondsLaterOnce) {
    int rewards = 0;
    auto procedure = std::make_shared<CountingProcedure>(rewards);
    auto* user = sdk::AppUserManager::Instance();
    user->SetDriveEvaluateProcedure(procedure);
    procedure->StartDriveEvaluate("3.5");
    EXPECT_EQ(procedure->style, EvaluateStyle::new3Point5);
    EXPECT_EQ(procedure->rewardStars, 5);
    EXPECT_EQ(procedure->opened, 1);

    user->DriveEvaluateUserChoise(5);
    user->DriveEvaluateUserChoise(5);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onEvent(jilihaoping|5X)"}));
    EXPECT_EQ(CallCount("showEvaluate"), 1u);
    EXPECT_EQ(procedure->closed, 1);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    // The game lets go of its procedure and scaled time stands still: the reward still comes, in real time.
    user->SetDriveEvaluateProcedure(nullptr);
    procedure.reset();
    // Halts scaled time, so a reward timed by it would never come.
    platform::Time::SetTimeScale(0.0f);
    // The five seconds end between frame 290 and frame 310, which fits about 60 frames a second:
    // nothing has been paid at 290 and exactly one reward at 310.
    RunFrames(290);
    EXPECT_EQ(rewards, 0);
    RunFrames(20);
    EXPECT_EQ(rewards, 1);
    // The time scale is global, so it is put back for whatever runs next.
    platform::Time::SetTimeScale(1.0f);
}

// The code 2.5 names no rewarded style, so the procedure stays at new3Point4 and its bar of four
// stars. Three stars are below it: the choice is still reported and the window closed, but there
// is no store call and no reward.
TEST_F(EvaluateUITest, ARewardedRatingBelowItsStarsOnlyClosesAndAStyleCodeKeepsOrChangesTheBar) {
    int rewards = 0;
    auto procedure = std::make_shared<CountingProcedure>(rewards);
    procedure->StartDriveEvaluate("2.5");
    EXPECT_EQ(procedure->style, EvaluateStyle::new3Point4);
    EXPECT_EQ(procedure->rewardStars, 4);
    procedure->OnUserChoice(3);
    // Well past the 310 frames within which the reward came in the test before.
    RunFrames(400);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(procedure->closed, 1);
    EXPECT_EQ(CallCount("showEvaluate"), 0u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onEvent(jilihaoping|3X)"}));
}

// With no procedure set, the stars are answered with a log line that names the call to make first.
TEST_F(EvaluateUITest, StarsWithoutARewardedRatingAreLogged) {
    sdk::AppUserManager::Instance()->DriveEvaluateUserChoise(5);
    EXPECT_TRUE(Logged("激励评价流程未赋值，请调用:SetDriveEvaluateProcedure"));
}

}  // namespace
