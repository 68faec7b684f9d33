/*
 * Drives the UI module through whole window lifetimes: showing, loading, hooks, animations,
 * reports, closing and shutdown. The test windows write their hooks to one shared journal, and
 * listeners add the module's open and close announcements to it, so a single list shows the order
 * of everything. Loading and animations need game frames, so tests wait with Loaded() or Closed()
 * before they check results, or skip the wait on purpose to look at the state in between. The
 * portrait tests at the end use a fixture of their own and check just the root's margins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/ExtensionMethods.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIScreen.h"
#include "resources/ResourcesModule.h"
#include "sdk/ReportManager.h"
#include "tests/ui/WindowFixture.h"

namespace quellmoor_test::windows {

// One list for the whole program, kept between tests; SetUp() clears it, and tests clear it again
// to look at a single phase.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A full-screen window that writes its hooks to the journal.
class AlphaUI : public ui::BaseUI {
public:
    // ClassName() gives the name of the actual class, so these hooks also serve the derived
    // windows: a BetaUI writes "Initialize BetaUI".
    void Initialize() override { Journal().push_back("Initialize " + ClassName()); }
    void Refresh() override { Journal().push_back("Refresh " + ClassName()); }
    void OpenLater() override { Journal().push_back("OpenLater " + ClassName()); }
    void CloseBefore() override { Journal().push_back("CloseBefore " + ClassName()); }
    // The entry is written before the base class tears the window down. The base call has to stay,
    // since the closing tests expect the scene object to be gone and m_isDispose to be set.
    void Dispose() override {
        Journal().push_back("Dispose " + ClassName());
        BaseUI::Dispose();
    }
};
class BetaUI : public AlphaUI {};
class GammaUI : public AlphaUI {};
// A tip that fades in and out.
class TipUI : public AlphaUI {
public:
    TipUI() {
        UINode = ui::EUINode::UITip;
        OpenAnim = ui::EUIAnim::FadeIn;
        CloseAnim = ui::EUIAnim::FadeOut;
    }
};
// A popup that scales in and shows the loading overlay while its template loads.
class PopupUI : public AlphaUI {
public:
    PopupUI() {
        UINode = ui::EUINode::UIPopup;
        OpenAnim = ui::EUIAnim::ScaleIn;
        CloseAnim = ui::EUIAnim::ScaleOut;
        EnableLoading = true;
    }
};
// Runs its own animations and a close action.
class CustomUI : public AlphaUI {
public:
    CustomUI() {
        OpenAnim = ui::EUIAnim::Customize;
        CloseAnim = ui::EUIAnim::Customize;
        CloseAction = [] { Journal().push_back("CloseAction"); };
    }
    // Runs up to its first co_await as soon as it is started, so the entry appears at once while
    // the announcement waits for the 0.2 seconds.
    platform::Routine OpenAnimCustomize() override {
        Journal().push_back("open anim");
        co_await platform::WaitForSeconds{0.2f};
    }
    platform::Routine CloseAnimCustomize() override {
        Journal().push_back("close anim");
        co_await platform::WaitForSeconds{0.2f};
    }
};
// Its template is not packed.
class MissingUI : public ui::BaseUI {};
// Not a window.
class NotAWindow {};

// Makes the class available to Open() by name. The void base of NotAWindow lets a test tell a
// registered class that is no window from a name that is not registered at all.
QUELLMOOR_REGISTER_TYPE(AlphaUI, ui::BaseUI);
QUELLMOOR_REGISTER_TYPE(NotAWindow, void);

}  // namespace quellmoor_test::windows

namespace {

using namespace quellmoor_test::windows;
using framework::MsgArgs;
using framework::MsgDispatcher;
using ui::BaseUI;
using ui::UIModule;

resources::ResourcesModule& Resources() {
    return framework::GameFrameEntry::GetModule<resources::ResourcesModule>();
}

class Windows : public ui_testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Journal().clear();
        // MissingUI is left out of this list, and that is what makes its load fail. The templates
        // are packed before StartUI() starts the resource manager.
        for (const char* name : {"AlphaUI", "BetaUI", "GammaUI", "TipUI", "PopupUI", "CustomUI"})
            AddTemplate(std::string("UI/windows/") + name, ui_testing::WindowTemplate(name));
        for (const char* message : {framework::GlobalEventType::OpenUI, framework::GlobalEventType::CloseUI})
            MsgDispatcher::AddEventListener(message, [message](const MsgArgs& args) {
                // any_cast needs the exact stored type, so this works as long as the event carries
                // a shared_ptr to BaseUI; a pointer to the derived window would throw.
                auto window = std::any_cast<std::shared_ptr<BaseUI>>(args->at(0));
                Journal().push_back(std::string(message) + " " + window->ClassName());
            });
        // A fatal failure in SetUp() makes the test framework skip the test body, so the tests can
        // rely on a running UI module.
        ASSERT_TRUE(StartUI());
    }

    // Needs a window that has loaded and has a canvas of its own; a tip has none.
    static int OrderOf(const BaseUI& window) {
        return window.sceneObject->GetComponent<platform::Canvas>()->sortingOrder();
    }
    bool Journaled(const std::string& entry) const {
        return std::find(Journal().begin(), Journal().end(), entry) != Journal().end();
    }
    // Looks for the announcement anywhere in the journal, so an older entry for the same window
    // would satisfy it at once. CloseAllNow() announces nothing and can't be awaited this way.
    bool Closed(const std::string& name) {
        return RunUntil([&] { return Journaled("CloseUI " + name); });
    }
};

TEST_F(Windows, TheRootHoldsTheNodesAndTheModuleFindsCanvasAndCamera) {
    EXPECT_TRUE(Logged("开始加载UIModule"));
    EXPECT_EQ(UI().canvas.get(), canvasObject);
    ASSERT_TRUE(UI().UICamera);
    EXPECT_EQ(UI().UIRoot->parent(), &canvasObject->transform());
    EXPECT_EQ(UI()._GetUINode("UIAlert")->gameObject().name(), "UIAlert");
    EXPECT_EQ(UI().Loading()->name(), "Loading");
    // An unknown node name is logged and answered with the canvas, so callers still get a parent
    // to attach to.
    EXPECT_EQ(UI()._GetUINode("Nowhere"), &canvasObject->transform());
    EXPECT_TRUE(Logged("未找到UI节点:Nowhere"));
    EXPECT_EQ(canvasObject->scene(), &platform::World::Get().persistentScene());
}

TEST_F(Windows, FullScreenWindowsTakeTheirDrawingOrderInTurn) {
    auto alpha = UI().Show<AlphaUI>();
    auto beta = UI().Show<BetaUI>();
    // Show() registers a window at once, but the count covers those whose objects have arrived.
    EXPECT_EQ(UI().GetWindowNum(), 0);  // nothing has arrived yet
    ASSERT_TRUE(Loaded(alpha));
    ASSERT_TRUE(Loaded(beta));
    EXPECT_EQ(OrderOf(*alpha), 10);
    EXPECT_EQ(OrderOf(*beta), 13);
    const auto* canvas = alpha->sceneObject->GetComponent<platform::Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "UIWindow");
    EXPECT_TRUE(alpha->sceneObject->GetComponent<platform::GraphicRaycaster>());
    EXPECT_EQ(alpha->sceneObject->transform().parent(), UI()._GetUINode("UIWindow"));
    EXPECT_EQ(UI().GetWindowNum(), 2);

    auto tip = UI().Show<TipUI>();
    ASSERT_TRUE(Loaded(tip));
    // Windows on the tip layer get no canvas and don't count as windows here, so the number stays
    // at 2.
    EXPECT_FALSE(tip->sceneObject->GetComponent<platform::Canvas>());
    EXPECT_EQ(UI().GetWindowNum(), 2);

    UI().Close<AlphaUI>();
    ASSERT_TRUE(Closed("AlphaUI"));
    auto gamma = UI().Show<GammaUI>();
    ASSERT_TRUE(Loaded(gamma));
    // Orders rise by 3 and are not handed out again: Alpha had 10 and Beta 13, and Gamma gets 16
    // although Alpha is closed by then.
    EXPECT_EQ(OrderOf(*gamma), 16);
}

TEST_F(Windows, TheOtherSortingRuleSpacesWindowsByTwoHundred) {
    // Set before the windows are shown, since they take their order as they open. The orders start
    // at 100 and the step is 200, so the second window gets 300.
    UI().UIWindowCanvasSortingOrderBy300 = true;
    auto alpha = UI().Show<AlphaUI>();
    auto beta = UI().Show<BetaUI>();
    ASSERT_TRUE(Loaded(alpha) && Loaded(beta));
    EXPECT_EQ(OrderOf(*alpha), 100);
    EXPECT_EQ(OrderOf(*beta), 300);
}

TEST_F(Windows, ASecondShowAnswersTheOpenWindowAndKeepsItsArguments) {
    auto first = UI().Show<AlphaUI>({std::string("first"), 1});
    // Finds the window in the registry although its template is still loading, so no second one is
    // made and these arguments are dropped.
    auto second = UI().Show<AlphaUI>({std::string("second")});
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetArg<std::string>(), "first");
    EXPECT_EQ(first->GetArg<int>(1), 1);
    // Two arguments were passed, at index 0 and 1; an index past the end gives an empty optional
    // instead of failing.
    EXPECT_EQ(first->GetArg<int>(2), std::nullopt);
    EXPECT_EQ(UI().GetUI<AlphaUI>(), first);
    EXPECT_EQ(UI().UIList().size(), 1u);
}

TEST_F(Windows, OpeningRunsTheHooksThenTheAnimationThenAnnounces) {
    auto alpha = UI().Show<AlphaUI>();
    // Waits for the announcement rather than for the object, because the object arrives before the
    // opening has run to its end.
    ASSERT_TRUE(RunUntil([&] { return Journaled("OpenUI AlphaUI"); }));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Initialize AlphaUI", "Refresh AlphaUI",
                                                   "OpenLater AlphaUI", "OpenUI AlphaUI"}));
    EXPECT_EQ(alpha->sceneObject->name(), "AlphaUI");
    EXPECT_EQ(alpha->Get("title")->name(), "Title");
}

TEST_F(Windows, ClosingGoesStepByStepAndUnloadsTheTemplate) {
    auto alpha = UI().Show<AlphaUI>();
    ASSERT_TRUE(RunUntil([&] { return Journaled("OpenUI AlphaUI"); }));
    // Taken before closing, as the window lets go of its own reference; this one shows afterwards
    // that the object itself was destroyed.
    const platform::Ref<platform::SceneObject> object = alpha->sceneObject;
    Journal().clear();
    alpha->CloseSelf();
    EXPECT_FALSE(UI().GetUI<AlphaUI>());  // out of the registry at once
    // CloseBefore runs inside CloseSelf(), while disposing and the announcement need further
    // frames.
    EXPECT_EQ(Journal(), std::vector<std::string>{"CloseBefore AlphaUI"});
    ASSERT_TRUE(Closed("AlphaUI"));
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"CloseBefore AlphaUI", "Dispose AlphaUI", "CloseUI AlphaUI"}));
    EXPECT_FALSE(object);
    EXPECT_TRUE(alpha->m_isDispose);
    // The package is looked up by its lower-case name; finding nothing shows that closing also
    // released the bundle.
    EXPECT_FALSE(Resources().GetBundleInfo("ui/windows/alphaui.template.engine3d"));
    EXPECT_TRUE(UIModule::OpenUIStack().empty());
}

TEST_F(Windows, AWindowShownAgainWhileTheOldOneClosesIsANewWindow) {
    auto old = UI().Show<TipUI>();
    ASSERT_TRUE(Loaded(old));
    // The tip's fade-out keeps the old window alive for a while, yet it leaves the registry at
    // once, so the next Show() has to make a new one.
    UI().Close<TipUI>();
    auto fresh = UI().Show<TipUI>();
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(old->sceneObject);  // still fading out
    ASSERT_TRUE(Closed("TipUI"));
    ASSERT_TRUE(Loaded(fresh));
    // The old window has finished closing by now; its end must not remove the new window
    // registered under the same class.
    EXPECT_EQ(UI().GetUI<TipUI>(), fresh);
}

TEST_F(Windows, OpenReportsNameThePreviousWindowAndACloseTakesOnlyItsOwn) {
    framework::AppSetting::mineGameModelName = "LevelModel";
    // The manager must exist before the first window opens, or there would be nothing to write the
    // analytics lines checked below.
    platform::SceneObject::Create("Reports")->AddComponent<sdk::ReportManager>();
    auto alpha = UI().Show<AlphaUI>();
    ASSERT_TRUE(Loaded(alpha));
    auto beta = UI().Show<BetaUI>();
    ASSERT_TRUE(Loaded(beta));
    ASSERT_EQ(UIModule::OpenUIStack().size(), 2u);
    EXPECT_EQ(UIModule::OpenUIStack()[0], alpha);
    EXPECT_EQ(beta->reportMode, "LevelModel");
    EXPECT_EQ(alpha->UIPath(), "windows/AlphaUI");

    // The analytics manager hears of both, the second naming the first.
    EXPECT_TRUE(Logged(R"({"ui_name":"windows/AlphaUI",)"));
    EXPECT_TRUE(Logged(R"({"ui_name":"windows/BetaUI","ui_name_last":"windows/AlphaUI",)"));

    UI().Close<BetaUI>();
    ASSERT_TRUE(Closed("BetaUI"));
    EXPECT_TRUE(Logged("ui_close"));
    // Closing Beta takes out its own entry and leaves Alpha, so the stack follows the open windows
    // and is not simply emptied.
    ASSERT_EQ(UIModule::OpenUIStack().size(), 1u);
    EXPECT_EQ(UIModule::OpenUIStack()[0], alpha);

    alpha->SetVisible(false);
    // The first call reported the close and took Alpha off the stack; the repeat logs a message
    // and changes nothing. The same holds further down for showing twice: one entry, then a
    // message.
    alpha->SetVisible(false);
    EXPECT_TRUE(Logged("Report:[windows/AlphaUI]UI关闭上报出现异常，已经上报过了"));
    EXPECT_TRUE(UIModule::OpenUIStack().empty());
    alpha->SetVisible(true);
    EXPECT_EQ(UIModule::OpenUIStack().size(), 1u);
    alpha->SetVisible(true);
    EXPECT_TRUE(Logged("Report:[windows/AlphaUI]UI打开上报出现异常，已经上报过了"));
}

TEST_F(Windows, ClosingAtOnceSkipsTheAnimationTheReportAndTheAnnouncement) {
    auto alpha = UI().Show<AlphaUI>();
    auto tip = UI().Show<TipUI>();
    ASSERT_TRUE(Loaded(alpha) && Loaded(tip));
    Journal().clear();
    // Works from the last window to the first and finishes each before the next, so Tip is
    // disposed before Alpha's CloseBefore runs, and Tip's fade-out is not played.
    UI().CloseAllNow();
    EXPECT_TRUE(UI().UIList().empty());
    EXPECT_TRUE(UIModule::OpenUIStack().empty());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"CloseBefore TipUI", "Dispose TipUI",
                                                   "CloseBefore AlphaUI", "Dispose AlphaUI"}));
    // Gives a late announcement or report a few steps to turn up, so that the two checks after it
    // mean something.
    StepGame(5);
    EXPECT_FALSE(Journaled("CloseUI AlphaUI"));
    EXPECT_FALSE(Logged("UI关闭上报出现异常"));
}

TEST_F(Windows, AllButOneCloseInReverseOrder) {
    auto alpha = UI().Show<AlphaUI>();
    UI().Show<BetaUI>();
    UI().Show<TipUI>();
    Journal().clear();
    UI().CloseAllExclude<AlphaUI>();
    // Nothing has loaded yet, but CloseBefore still runs for both, last opened first, and the
    // excluded window is passed over.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"CloseBefore TipUI", "CloseBefore BetaUI"}));
    ASSERT_EQ(UI().UIList().size(), 1u);
    EXPECT_EQ(UI().UIList()[0].second, alpha);

    UI().CloseAll();
    EXPECT_TRUE(UI().UIList().empty());
}

TEST_F(Windows, AWindowClosedWhileLoadingThrowsItsTemplateAway) {
    auto alpha = UI().Show<AlphaUI>();
    UI().Close<AlphaUI>();
    ASSERT_TRUE(Closed("AlphaUI"));
    // The load goes on after the window is closed. Waiting until no loader is running or queued
    // makes sure the template had its chance to arrive before the test looks for a stray object.
    ASSERT_TRUE(RunUntil(
        [] { return Resources().runningLoaderCount() == 0 && Resources().waitingLoaderCount() == 0; }));
    StepGame(2);
    EXPECT_FALSE(platform::SceneObject::Find("AlphaUI"));
    EXPECT_FALSE(alpha->sceneObject);
    // The window never got as far as reporting its opening, so the close report has no match and
    // is logged.
    EXPECT_TRUE(Logged("Report:[windows/AlphaUI]UI关闭上报出现异常，已经上报过了"));
}

TEST_F(Windows, AWindowWhoseTemplateDoesNotLoadIsNotLeftOpen) {
    auto missing = UI().Show<MissingUI>();
    ASSERT_TRUE(missing);
    EXPECT_TRUE(UI().GetUI<MissingUI>());
    // The failed window stays registered until its load has ended; then it is removed, so that a
    // later Show() starts a new attempt.
    ASSERT_TRUE(RunUntil([] { return !UI().GetUI<MissingUI>(); }));
    EXPECT_TRUE(Logged("界面加载失败[UI/windows/MissingUI]"));
    // The test still holds the first window, so the new one can't have the same address by chance.
    EXPECT_NE(UI().Show<MissingUI>(), missing);  // tried again
}

TEST_F(Windows, OpenByNameMakesOnlyRegisteredWindowClasses) {
    auto alpha = UI().Open("quellmoor_test.windows", "AlphaUI");
    ASSERT_TRUE(alpha);
    EXPECT_TRUE(dynamic_cast<AlphaUI*>(alpha.get()));
    EXPECT_EQ(UI().GetUI("AlphaUI"), alpha);
    EXPECT_EQ(UI().Open("quellmoor_test.windows", "AlphaUI"), alpha);
    // Refused because it is registered without a window base. The two calls after it fail on the
    // lookup: one for an unregistered name, one for a known name in the wrong namespace.
    EXPECT_FALSE(UI().Open("quellmoor_test.windows", "NotAWindow"));
    EXPECT_FALSE(UI().Open("quellmoor_test.windows", "NoSuchUI"));
    EXPECT_FALSE(UI().Open("other", "AlphaUI"));
}

TEST_F(Windows, TheLoadingOverlayShowsWhileAPopupLoads) {
    platform::SceneObject* loading = UI().Loading();
    // Hidden first, so that the scale of 1 after Show() can be credited to the popup. The overlay
    // is hidden by scale, and so it is still active at the end.
    framework::ExtensionMethods::SetVisible(*loading, false);
    auto popup = UI().Show<PopupUI>();
    EXPECT_EQ(loading->transform().localScale(), glm::vec3(1.0f));
    ASSERT_TRUE(Loaded(popup));
    EXPECT_EQ(loading->transform().localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(loading->activeSelf());
}

struct AnimCase {
    ui::EUIAnim anim;
    // Zero stands for a routine that is already done when it starts; the test then skips the
    // timing.
    float seconds;
};

TEST_F(Windows, AnimationsTakeTheirTimeInGameTime) {
    const AnimCase cases[] = {{ui::EUIAnim::FadeOut, 0.35f}, {ui::EUIAnim::ScaleOut, 0.2f},
                              {ui::EUIAnim::FadeIn, 0.5f},   {ui::EUIAnim::ScaleIn, 0.5f},
                              {ui::EUIAnim::None, 0.0f},     {ui::EUIAnim::Customize, 0.0f}};
    platform::SceneObject* target = platform::SceneObject::Create("Target");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anim));
        // The scaling animations change the shared target, so it goes back to full size before the
        // next case.
        target->transform().SetLocalScale(glm::vec3(1.0f));
        const auto handle =
            platform::StartRoutine(&framework::UpdateManager::Instance(), UIModule::UIAnim(target, c.anim));
        if (c.seconds == 0.0f) {
            EXPECT_TRUE(handle.isDone());
            continue;
        }
        const double start = platform::Time::timeAsDouble();
        while (!handle.isDone()) RunFrames(1, 0.01);
        // Time moves in steps of 0.01 seconds, so an animation may end a step or two late; 0.021
        // allows two steps and a little rounding.
        EXPECT_NEAR(platform::Time::timeAsDouble() - start, c.seconds, 0.021);
    }
}

TEST_F(Windows, ScaleAndFadeAnimationsChangeTheWindow) {
    auto popup = UI().Show<PopupUI>();
    ASSERT_TRUE(Loaded(popup));
    EXPECT_LT(popup->sceneObject->transform().localScale().x, 0.5f);  // scaling in from nothing
    // Longer than the 0.5 seconds that scaling and fading in take, so the end value is reached and
    // not just approached.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(popup->sceneObject->transform().localScale().x, 1.0f);

    auto tip = UI().Show<TipUI>();
    ASSERT_TRUE(Loaded(tip));
    auto* image = tip->sceneObject->GetComponent<platform::Image>();
    EXPECT_LT(image->color().a, 0.5f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    // Added while the tip is open, so it faded in through its image and now fades out through the
    // group.
    tip->sceneObject->AddComponent<platform::CanvasGroup>();
    UI().Close<TipUI>();
    // Stops within the 0.35 second fade-out, when the group is partly faded and the object still
    // exists; a longer wait would find it gone.
    RunSeconds(0.2);
    EXPECT_LT(tip->sceneObject->GetComponent<platform::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);  // the group fades, not the graphics
    EXPECT_TRUE(Logged("CanvasGroup"));
}

TEST_F(Windows, CustomAnimationsRunInsteadOfTheModulesAndTheCloseActionFirst) {
    auto custom = UI().Show<CustomUI>();
    ASSERT_TRUE(Loaded(custom));
    // The opening hooks have run by the time the object is seen, so the animation's entry is the
    // last one; the announcement waits for its end.
    EXPECT_EQ(Journal().back(), "open anim");
    EXPECT_FALSE(Journaled("OpenUI CustomUI"));
    ASSERT_TRUE(RunUntil([&] { return Journaled("OpenUI CustomUI"); }));
    Journal().clear();
    custom->CloseSelf();
    // All three happen inside CloseSelf(): the close action, the hook, then the first part of the
    // animation. Disposing has to wait for the rest of it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"CloseAction", "CloseBefore CustomUI", "close anim"}));
    ASSERT_TRUE(Closed("CustomUI"));
}

TEST_F(Windows, AwaitingAWindowEndsWhenItsObjectArrivesOrItIsDisposed) {
    auto alpha = UI().Show<AlphaUI>();
    auto arrived = alpha->Await();
    EXPECT_FALSE(arrived.isDone());
    ASSERT_TRUE(RunUntil([&] { return arrived.isDone(); }));
    EXPECT_TRUE(alpha->sceneObject);

    auto beta = UI().Show<BetaUI>();
    const auto waiting =
        platform::StartRoutine(&framework::UpdateManager::Instance(), beta->AwaitIEnumerator());
    // Closed before its template arrives, so the object never comes. The waiting routine must end
    // on the disposal, or it would hang for good.
    UI().Close<BetaUI>();
    ASSERT_TRUE(RunUntil([&] { return waiting.isDone(); }));
    EXPECT_FALSE(beta->sceneObject);
}

TEST_F(Windows, AnInitialisedModuleAnswersAtOnceAndRefreshReachesTheWindow) {
    int called = 0;
    // The module is already initialised, so the callback runs within this call; the count is
    // checked without running a frame.
    framework::GameFrameEntry::Initialize(UI(), [&] { ++called; });
    EXPECT_EQ(called, 1);
    auto alpha = UI().Show<AlphaUI>();
    ASSERT_TRUE(Loaded(alpha));
    Journal().clear();
    UI().Refresh<AlphaUI>();
    UI().Refresh<BetaUI>();  // not open: nothing
    EXPECT_EQ(Journal(), std::vector<std::string>{"Refresh AlphaUI"});
    // Hides by setting the scale to 0, as the next check shows.
    UI().SetActive<AlphaUI>(false);
    EXPECT_EQ(alpha->sceneObject->transform().localScale(), glm::vec3(0.0f));
}

TEST_F(Windows, ShutdownDisposesTheWindowsAndTheCanvas) {
    auto alpha = UI().Show<AlphaUI>();
    ASSERT_TRUE(Loaded(alpha));
    // A checked reference, since the raw canvasObject pointer would dangle once shutdown has
    // destroyed the canvas.
    const platform::Ref<platform::SceneObject> canvas = canvasObject;
    UI().Shutdown();
    EXPECT_TRUE(alpha->m_isDispose);
    EXPECT_FALSE(UI().IsInited);
    EXPECT_TRUE(UI().UIList().empty());
    // Destruction takes effect as the frame runs, so the canvas is checked after it, whereas the
    // window's disposal shows at once.
    RunFrames(1);
    EXPECT_FALSE(canvas);
}

// A portrait game whose canvas scales by its height alone, on a screen of the given width.
class PortraitWindows : public ui_testing::WindowTest {
protected:
    // Screen size, portrait setting and scaler weight are all set before StartUI(), because the
    // root's margins are worked out while the UI module starts.
    void Start(int width, bool heightOnly = true) {
        platform::UIScreen::SetSize({width, 1920});
        framework::AppSetting::IsPortrait = true;
        canvasMatch = heightOnly ? 1.0f : 0.5f;
        ASSERT_TRUE(StartUI());
    }
};

TEST_F(PortraitWindows, AWideCanvasGetsACentredStripOfTheDesignWidth) {
    Start(1080);
    // The canvas is 1080 wide and the design 720, so 360 are left over and 180 go to each side.
    // The right offset is negative because it points inwards.
    EXPECT_FLOAT_EQ(UI().UIRoot->offsetMin().x, 180.0f);
    EXPECT_FLOAT_EQ(UI().UIRoot->offsetMax().x, -180.0f);
}

TEST_F(PortraitWindows, ACanvasOfTheDesignWidthIsLeftWhole) {
    Start(720);
    EXPECT_FLOAT_EQ(UI().UIRoot->offsetMin().x, 0.0f);
    EXPECT_FLOAT_EQ(UI().UIRoot->offsetMax().x, 0.0f);
}

TEST_F(PortraitWindows, ABlendedScalerKeepsTheWholeWidth) {
    // Same wide screen, but with a weight of 0.5 the scaler no longer follows the height alone, so
    // no strip is cut and the left margin stays 0.
    Start(1080, false);
    EXPECT_FLOAT_EQ(UI().UIRoot->offsetMin().x, 0.0f);
}

}  // namespace
