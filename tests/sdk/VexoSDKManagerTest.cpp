/*
 * Drives the SDK bridge end to end on a scripted device: each test calls InitSDK, sets what native
 * methods answer with Answer, and checks the recorded native calls, the log and the resulting
 * object state. Requests travel from a test through SDKExtension or the manager to a native call,
 * and messages travel back by object name and method name through Deliver. Time advances only when
 * a test runs frames or seconds, so anything deferred shows up after RunFrames or RunSeconds.
 * Order matters: click actions exist only after the first frame has ended, and a switch keeps its
 * answer until someone asks with a refresh.
 */
#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "platform/InputEvent.h"
#include "platform/Messages.h"
#include "platform/SceneObject.h"
#include "sdk/AdsManager.h"
#include "sdk/AppInfoManager.h"
#include "sdk/AppUserManager.h"
#include "sdk/CrashReportAgent.h"
#include "sdk/IVexoVideoBtn.h"
#include "sdk/IapManager.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"
#include "tests/sdk/SdkFixture.h"
#include "ui/TransitionAnima.h"

namespace {

using framework::SDKExtension;
using sdk::SDKOpenFunction;
using sdk::VexoSDKManager;
using Action = VexoSDKManager::ClickAction;

// A button as the UI offers it: a click event that takes listeners.
class FakeButton : public platform::Behaviour {
public:
    struct ClickEvent {
        // Public so that a test can count the bindings: an empty list means the manager gave the
        // button no action.
        std::vector<Action> listeners;
        // Nothing is filtered, so binding the same action twice would show up as two listeners.
        void AddListener(const Action& action) { listeners.push_back(action); }
    } onClick;
    void Click() {
        // With no listener bound a click does nothing. A listener must not add another one to the
        // same button, because that could reallocate the vector during the loop.
        for (const auto& listener : onClick.listeners) listener();
    }
};

// Being a FakeButton makes it a component that can be bound and clicked; the interface lets the
// manager push readiness states to it.
class FakeVideoButton : public FakeButton, public sdk::IVexoVideoBtn {
public:
    // Keeps the whole history rather than the last state, so a test can prove that nothing was
    // sent as well as check the order.
    std::vector<sdk::BtnState> states;
    void SetButtonState(sdk::BtnState state) override { states.push_back(state); }
    void VideoBtnShow(bool) override {}
};

class VexoSDKManagerTest : public sdk_tests::SdkTest {
protected:
    // Looks the object up by name on each call, so it gives null once the object is destroyed,
    // where a kept pointer would dangle.
    static platform::SceneObject* SdkObject() { return platform::SceneObject::Find("VexoSDKManager"); }
    template <class T>
    static int Count() {
        // Dereferences the lookup unchecked, so the object must exist: call it after InitSDK.
        return static_cast<int>(SdkObject()->GetComponents<T>().size());
    }
    template <class B = FakeButton>
    static B& NewButton(const std::string& name) {
        // The reference is good only as long as the scene object lives; destroying the object ends
        // it.
        return *platform::SceneObject::Create(name)->AddComponent<B>();
    }
    // Not a plain read: when no manager exists, Instance makes one together with its object, which
    // the shutdown test depends on.
    static VexoSDKManager& Manager() { return VexoSDKManager::Instance(); }
    void Deliver(const std::string& method, const std::string& text) {
        // Addressed by object and method name, as the platform side does it. The frame that
        // follows means the checks see the result whether the message is handled at once or a
        // frame later.
        platform::SendMessage("VexoSDKManager", method, text);
        RunFrames(1);
    }
    void Press(float y) {
        // Press and release go into separate frames, so each tap is a complete one and the next
        // begins with a fresh press. Only the height varies, since the bands under test are
        // horizontal.
        platform::Input::Queue(platform::InputEvent::MouseDown(0, {20.0f, y}));
        RunFrames(1);
        platform::Input::Queue(platform::InputEvent::MouseUp(0, {20.0f, y}));
        RunFrames(1);
    }
    int AppDebug() { return sdk::SDKToolManager::GetAppDebugStatic(); }
};

TEST_F(VexoSDKManagerTest, FirstInitialisationSetsTheBridgeUpOnItsPersistentObject) {
    VexoSDKManager::InitSDK();
    // An assertion that ends the test, because the lines below dereference the object.
    ASSERT_NE(SdkObject(), nullptr);
    EXPECT_EQ(SdkObject()->scene(), &platform::World::Get().persistentScene());
    EXPECT_TRUE(Manager().IsInstance);
    EXPECT_TRUE(Logged("初始化SDK"));
    EXPECT_EQ(Count<sdk::AdsManager>(), 1);
    EXPECT_EQ(Count<sdk::AppInfoManager>(), 1);
    EXPECT_EQ(Count<sdk::AppUserManager>(), 1);
    EXPECT_EQ(Count<sdk::SDKToolManager>(), 1);
    EXPECT_EQ(Count<VexoSDKManager>(), 1);
    // The counts show that each component was attached once; these checks show that the static
    // accessors find it too.
    EXPECT_NE(sdk::AdsManager::Instance(), nullptr);
    EXPECT_NE(sdk::AppInfoManager::Instance(), nullptr);
    EXPECT_NE(sdk::AppUserManager::Instance(), nullptr);
    EXPECT_NE(sdk::SDKToolManager::Instance(), nullptr);
    EXPECT_EQ(Count<sdk::IapManager>(), 1);
    EXPECT_NE(sdk::IapManager::Instance(), nullptr);
    EXPECT_FALSE(Logged("尚未接入")) << "every SDK component is there";
    EXPECT_EQ(Count<sdk::ReportManager>(), 1);
    EXPECT_NE(sdk::ReportManager::Instance(), nullptr);
    EXPECT_TRUE(sdk::CrashReportAgent::Instance().IsEnabled());
    // The debug question is asked once, during the first initialisation, so an answer meant to
    // change it has to be set before InitSDK.
    EXPECT_EQ(CallCount("isDebugVersion"), 1u);
}

TEST_F(VexoSDKManagerTest, LaterInitialisationsAddNothingAndResetTheGameFlags) {
    VexoSDKManager::InitSDK();
    const std::size_t components = SdkObject()->components().size();
    // Both flags are moved away from their reset value, otherwise the checks below would pass
    // without any reset.
    sdk::AdsManager::Instance()->IsOpenAdsRepory = true;
    VexoSDKManager::CloseAdsTips = true;
    // Cleared so that the empty call log below speaks for the second initialisation alone. The
    // text log is kept, which is why the initialisation line is counted twice.
    device().ClearCallLog();
    VexoSDKManager::InitSDK();
    EXPECT_EQ(SdkObject()->components().size(), components);
    EXPECT_FALSE(sdk::AdsManager::Instance()->IsOpenAdsRepory);
    EXPECT_FALSE(VexoSDKManager::CloseAdsTips);
    EXPECT_TRUE(device().callLog().empty());
    EXPECT_EQ(CountLogged("初始化SDK"), 2);
}

TEST_F(VexoSDKManagerTest, IgnoringTheSdkMakesNoNativeCallAndGivesTheDefaults) {
    // Set before InitSDK, because even the initialisation must stay away from the native side.
    framework::AppSetting::IsIgnoreSDK = true;
    VexoSDKManager::InitSDK();
    RunFrames(2);
    // Two switches, DesignMode and ShowGameBanHao, default to open; the others listed default to
    // closed.
    const std::vector<std::pair<SDKOpenFunction, bool>> defaults = {
        {SDKOpenFunction::DesignMode, true},         {SDKOpenFunction::ShowGameBanHao, true},
        {SDKOpenFunction::InstallVersion, false},    {SDKOpenFunction::AdsVideo, false},
        {SDKOpenFunction::VideoIsReady, false},      {SDKOpenFunction::ShowPolicy, false},
        {SDKOpenFunction::ShowEvaluate, false},      {SDKOpenFunction::DrawVideo, false},
        {SDKOpenFunction::ShowOppoGameCenter, false}};
    // Asks with a refresh, which would normally go to the device, so the empty call log below
    // proves that the defaults are given without asking.
    for (const auto& [function, state] : defaults)
        EXPECT_EQ(SDKExtension::IsOpen(function, true), state) << EnumName(function);
    EXPECT_FALSE(sdk::SDKToolManager::Instance()->IsDebugVer);
    EXPECT_TRUE(device().callLog().empty());
    EXPECT_TRUE(NativeLines().empty());
}

// One switch with the native method behind it and the two answers that open and close it. The
// answers are JSON because some methods reply with a boolean and others with a number.
struct SwitchCase {
    SDKOpenFunction function;
    const char* method;
    nlohmann::ordered_json open;
    nlohmann::ordered_json closed;
};

TEST_F(VexoSDKManagerTest, EachSwitchFollowsItsNativeQuestion) {
    VexoSDKManager::InitSDK();
    // The polarity differs: DesignMode and ShowGameBanHao are open on 0 and closed on 1, while
    // DrawVideo is open on 1. ShowPolicy and ShowUserProtocol share one native question, so they
    // cannot differ.
    const std::vector<SwitchCase> cases = {
        {SDKOpenFunction::InstallVersion, "isInstallVersion", true, false},
        {SDKOpenFunction::FirstStartVer, "isFirstStartVer", true, false},
        {SDKOpenFunction::IsWifi, "isWifi", true, false},
        {SDKOpenFunction::isRootSystem, "isRootSystem", true, false},
        {SDKOpenFunction::ShowMoreGameStatic, "showMoreGameStatic", true, false},
        {SDKOpenFunction::AdsVideo, "isShowVideoStatic", true, false},
        {SDKOpenFunction::DesignMode, "getDesignModeStatic", 0, 1},
        {SDKOpenFunction::ShowShare, "isShowShare", true, false},
        {SDKOpenFunction::ShowLogin, "showLogin", true, false},
        {SDKOpenFunction::ShowFeedback, "isShowFeedback", true, false},
        {SDKOpenFunction::GDPRUser, "isRequestLocationInEeaOrUnknownStatic", true, false},
        {SDKOpenFunction::ShowPolicy, "isShowPolicy", true, false},
        {SDKOpenFunction::ShowUserProtocol, "isShowPolicy", true, false},
        {SDKOpenFunction::ShowRealName, "isShowRealNameRegistration", true, false},
        {SDKOpenFunction::ShowContactInfo, "isShowContactInformation", true, false},
        {SDKOpenFunction::ShowEvaluate, "isShowEvaluate", true, false},
        {SDKOpenFunction::ShowGameBanHao, "getGameBanHaoType", 0, 1},
        {SDKOpenFunction::ShowOppoGameCenter, "canShowOppoGameCenterStatic", true, false},
        {SDKOpenFunction::DrawVideo, "getDrawVideoButtonStatusStatic", 1, 0},
        {SDKOpenFunction::isSupportIap, "isSupportPayStatic", true, false},
        {SDKOpenFunction::isNeedResotre, "isNeedResotreStatic", true, false},
    };
    // Both answers are tried with a refresh, so a switch stuck on one value fails one of the two
    // checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        Answer(c.method, c.open);
        EXPECT_TRUE(SDKExtension::IsOpen(c.function, true));
        Answer(c.method, c.closed);
        EXPECT_FALSE(SDKExtension::IsOpen(c.function, true));
    }
    device().SetVideoReady(true);
    Answer("getDesignModeStatic", 0);
    // Called for its effect, not its result: the refresh stores the new design mode, which the
    // readiness answer then takes into account. Without it VideoIsReady would still go by the
    // earlier mode.
    SDKExtension::IsOpen(SDKOpenFunction::DesignMode, true);
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true));
    Answer("getDesignModeStatic", 1);  // review mode: no video is ready
    SDKExtension::IsOpen(SDKOpenFunction::DesignMode, true);
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true));
    // Numbers cast to the enum, above and below the switches, answer closed.
    EXPECT_FALSE(SDKExtension::IsOpen(static_cast<SDKOpenFunction>(22), true));
    EXPECT_FALSE(SDKExtension::IsOpen(static_cast<SDKOpenFunction>(-1), true));
}

TEST_F(VexoSDKManagerTest, StoreReviewBuildsHideShareAndLoginAndOfferVideos) {
    VexoSDKManager::InitSDK();
    Answer("isShowShare", true);
    Answer("showLogin", true);
    Answer("isShowVideoStatic", false);
    // The native answers above are the opposite of what is expected below, so passing shows that
    // this flag outranks the device for all three switches.
    framework::AppSetting::IsVersionPackage = true;
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowShare, true));
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowLogin, true));
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, true));
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true));
}

TEST_F(VexoSDKManagerTest, ASwitchIsAskedOnceUntilRefreshed) {
    VexoSDKManager::InitSDK();
    Answer("isShowFeedback", false);
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowFeedback, false));
    Answer("isShowFeedback", true);
    // The device now says true, but without a refresh the stored false is returned and the call
    // count stays at 1. The refresh two lines down makes it 2, and the last question reads the
    // newly stored true.
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::ShowFeedback, false));
    EXPECT_EQ(CallCount("isShowFeedback"), 1u);
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::ShowFeedback, true));
    EXPECT_TRUE(SDKExtension::IsOpen(SDKOpenFunction::ShowFeedback, false));
    EXPECT_EQ(CallCount("isShowFeedback"), 2u);
}

TEST_F(VexoSDKManagerTest, ButtonsBoundBeforeTheFirstFrameEndsGetNoAction) {
    VexoSDKManager::InitSDK();
    // With no video ready, a click on a bound button ends in a toast, which is easy to count.
    device().SetVideoReady(false);
    auto& early = NewButton("Early");
    // The manager has no action for this switch until the first frame ends, so the button gets no
    // listener now and none is added later.
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, VexoSDKManager::Button(early));
    EXPECT_TRUE(early.onClick.listeners.empty());
    EXPECT_FALSE(Manager().HasClickAction(SDKOpenFunction::AdsVideo));
    RunFrames(1);
    auto& late = NewButton("Late");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, VexoSDKManager::Button(late));
    ASSERT_EQ(late.onClick.listeners.size(), 1u);
    // Clicked after the actions exist, to show that an early binding is not made good afterwards.
    early.Click();
    EXPECT_EQ(CallCount("showToast"), 0u);
    late.Click();  // no video is ready: the player is told
    EXPECT_TRUE(LoggedLine("调用安卓showToast: msg[Sdk_NoAdsTips]"));
    // Silences the notice only; the listener stays bound, and the toast count remains 1.
    VexoSDKManager::CloseAdsTips = true;
    late.Click();
    EXPECT_EQ(CallCount("showToast"), 1u);
}

TEST_F(VexoSDKManagerTest, BoundButtonsFollowTheirSwitchAndRunItsAction) {
    VexoSDKManager::InitSDK();
    RunFrames(1);
    // Answered before the binding, since binding is what applies the switch to the button's
    // visibility.
    Answer("isShowShare", false);
    auto& share = NewButton("Share");
    auto& feedback = NewButton("Feedback");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, VexoSDKManager::Button(share));
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowFeedback, {VexoSDKManager::Button(feedback)});
    EXPECT_FALSE(share.gameObject().activeSelf());
    EXPECT_TRUE(feedback.gameObject().activeSelf());
    feedback.Click();
    EXPECT_EQ(CallCount("showFeedback"), 1u);

    // Destroyed at once rather than at the end of the frame, so the next binding already meets a
    // dead button. The feedback reference must not be used from here on.
    platform::DestroyImmediate(&feedback.gameObject());
    auto& other = NewButton("Feedback2");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowFeedback, VexoSDKManager::Button(other));
    EXPECT_EQ(Manager().BoundButtons(SDKOpenFunction::ShowFeedback).size(), 1u);  // the destroyed one is gone
}

TEST_F(VexoSDKManagerTest, VideoReadinessReachesVideoButtonsOnlyWhileVideosAreOffered) {
    VexoSDKManager::InitSDK();
    RunFrames(1);
    Answer("isShowVideoStatic", false);
    auto& button = NewButton<FakeVideoButton>("Video");
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, VexoSDKManager::Button(button));
    // While videos are not offered this call is dropped completely: it neither reaches the button
    // nor stores its value.
    Manager().ChangeVideoBtnState(true);
    EXPECT_TRUE(button.states.empty());
    device().SetVideoReady(false);
    // Asked without a refresh. Had the call above stored its true, that would come back here;
    // instead the device is asked and says no.
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false));  // nothing was cached

    Answer("isShowVideoStatic", true);
    // The refresh is needed for the manager to notice that videos are offered now.
    SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, true);
    Manager().ChangeVideoBtnState(true);
    Manager().ChangeVideoBtnState(false);
    EXPECT_EQ(button.states,
              (std::vector<sdk::BtnState>{sdk::BtnState::Active, sdk::BtnState::ActiveNotClick}));
    // This time the false comes from the last ChangeVideoBtnState, which did store its value.
    EXPECT_FALSE(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, false));
    device().SetVideoReady(true);
    // Fetches the readiness from the device itself and passes it on, without waiting for a
    // notification.
    Manager().CheckVideoIsReady();
    EXPECT_EQ(button.states.back(), sdk::BtnState::Active);
}

TEST_F(VexoSDKManagerTest, BackKeyAnnouncesAndOpensTheExitDialogUnlessIgnored) {
    VexoSDKManager::InitSDK();
    int backKeys = 0;
    framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::AndroidBackKey,
                                               [&](const framework::MsgArgs& args) {
                                                   EXPECT_FALSE(args.has_value());
                                                   ++backKeys;
                                               });
    platform::Input::Queue(platform::InputEvent::KeyDown(platform::KeyCode::Escape));
    RunFrames(2);
    EXPECT_EQ(backKeys, 1);
    EXPECT_EQ(CallCount("showExitDialog"), 1u);
    // The key is released first so that the next press is a new one. Otherwise the unchanged
    // counts could simply mean that the key was still held.
    platform::Input::Queue(platform::InputEvent::KeyUp(platform::KeyCode::Escape));
    Manager().SetIsIgnoreBackKey(true);
    platform::Input::Queue(platform::InputEvent::KeyDown(platform::KeyCode::Escape));
    RunFrames(2);
    EXPECT_EQ(backKeys, 1);
    EXPECT_EQ(CallCount("showExitDialog"), 1u);
}

TEST_F(VexoSDKManagerTest, TheBKeyRestartsThisGameThroughTheBootSceneEvenWhileTheBackKeyIsIgnored) {
    VexoSDKManager::InitSDK();
    Manager().SetIsIgnoreBackKey(true);
    int readyExits = 0;
    framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::ReadyExitGame,
                                               [&](const framework::MsgArgs&) { ++readyExits; });
    // Both values are set to something the restart has to overwrite: the name goes back to this
    // game's own and the menu flag is cleared.
    framework::GlobalData::MineAppName = "-1";
    framework::GameFrameEntry::IsGoGameMenu = true;
    platform::Input::Queue(platform::InputEvent::KeyDown(platform::KeyCode::B));
    RunFrames(1);
    platform::Input::Queue(platform::InputEvent::KeyUp(platform::KeyCode::B));
    RunFrames(1);
    // The extra 0.05 seconds keep the checks clear of the exact moment the fade ends.
    RunSeconds(ui::TransitionAnima::kFadeSeconds + 0.05);  // the game is left once the curtain is down
    EXPECT_EQ(readyExits, 1);
    EXPECT_EQ(framework::GlobalData::MineAppName, framework::AppSetting::MineGameName());
    EXPECT_FALSE(framework::GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(CallCount("hideBannerStatic"), 1u);
    EXPECT_EQ(CallCount("showExitDialog"), 0u);
}

TEST_F(VexoSDKManagerTest, SixTapsInAnEdgeBandWithinASecondToggleTheTestMode) {
    // Must come before InitSDK, which asks this question; a debug build is also what allows the
    // toasts checked below.
    Answer("isDebugVersion", true);
    VexoSDKManager::InitSDK();
    RunFrames(1);
    EXPECT_TRUE(LoggedLine("调用安卓showToast: msg[请注意，这个包是测试包！！！！]"));
    for (int i = 0; i < 5; ++i) Press(50.0f);
    EXPECT_EQ(AppDebug(), 0);
    Press(1200.0f);  // the top band counts as well
    EXPECT_EQ(AppDebug(), 1);
    EXPECT_TRUE(LoggedLine("调用安卓showToast: msg[启动测试模式]"));
    // Lets the one-second window run out, so the next six presses form a series of their own and
    // switch the mode back.
    RunSeconds(1.1);
    for (int i = 0; i < 6; ++i) Press(50.0f);
    EXPECT_EQ(AppDebug(), 0);
    EXPECT_TRUE(LoggedLine("调用安卓showToast: msg[取消测试模式]"));
}

TEST_F(VexoSDKManagerTest, SlowTapsAndTapsInTheMiddleStartTheCountAgain) {
    VexoSDKManager::InitSDK();
    RunSeconds(1.1);
    // The pauses between the first and the sixth press alone add up to 5 x 0.2 = 1.0 second, and
    // the frames of the presses push it over the limit.
    for (int i = 0; i < 6; ++i) {
        Press(50.0f);
        RunSeconds(0.2);  // six presses spread over more than a second
    }
    EXPECT_EQ(AppDebug(), 0);
    RunSeconds(1.1);
    for (int i = 0; i < 3; ++i) Press(50.0f);
    // A press in the middle clears the three counted so far. Without that, the third of the next
    // five would be the sixth and would toggle the mode; as it is, it takes one more after the
    // five.
    Press(640.0f);
    for (int i = 0; i < 5; ++i) Press(50.0f);
    EXPECT_EQ(AppDebug(), 0);
    Press(50.0f);
    EXPECT_EQ(AppDebug(), 1);
    EXPECT_EQ(CallCount("showToast"), 0u);  // no toast on a release build of the native side
}

TEST_F(VexoSDKManagerTest, StartGameRequestsReachTheOneStoredCallback) {
    VexoSDKManager::InitSDK();
    // With no callback stored the request is only logged. It is not kept for later, as the started
    // list below shows.
    Deliver("showGame", R"({"gameName":"Quellmoor"})");
    EXPECT_TRUE(Logged("没有启动游戏的回调"));
    std::vector<std::string> started;
    // The prefix would give this callback away if it still ran; the second registration replaces
    // it.
    Manager().AdddStartGameAction([&](const std::string& name) { started.push_back("first:" + name); });
    Manager().AdddStartGameAction([&](const std::string& name) { started.push_back(name); });
    Deliver("showGame", R"({"gameName":"Quellmoor"})");
    // A message without a name and a text that is not JSON both reach the callback, with an empty
    // name, so a callback has to cope with one.
    Deliver("showGame", R"({"other":1})");
    Deliver("showGame", "not json");
    EXPECT_EQ(started, (std::vector<std::string>{"Quellmoor", "", ""}));
    EXPECT_TRUE(Logged("平台层通知启动游戏===Quellmoor"));
}

TEST_F(VexoSDKManagerTest, GameNamesThatAreNoPlainFolderNameStartNothing) {
    VexoSDKManager::InitSDK();
    std::vector<std::string> started;
    Manager().AdddStartGameAction([&](const std::string& name) { started.push_back(name); });
    // The last name passes through two levels of escaping: four backslashes in the source are two
    // in the JSON text and one in the parsed name.
    for (const char* name : {"../Other", "a/b", "..", "a\\\\b"})
        Deliver("showGame", std::string(R"({"gameName":")") + name + "\"}");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(CountLogged("平台层通知启动的游戏名不合法，已拒绝"), 4);
}

TEST_F(VexoSDKManagerTest, BackKeyCallbacksCarryTheirCode) {
    VexoSDKManager::InitSDK();
    std::vector<std::string> codes;
    Manager().onBackPressed += [&](const std::string& code) { codes.push_back(code); };
    Deliver("onBackPressedCallback", R"({"code":"exit"})");
    // The iOS message feeds the same event, and a numeric code arrives as the text "2".
    Deliver("onBackPressedCallbackIOS", R"({"code":2})");
    // An object without a code and a JSON array are each logged as invalid and raise no event, so
    // only two codes are collected.
    Deliver("onBackPressedCallback", R"({"other":"x"})");
    Deliver("onBackPressedCallback", "[1,2]");
    EXPECT_EQ(codes, (std::vector<std::string>{"exit", "2"}));
    EXPECT_EQ(CountLogged("callback data invalid"), 2);
    EXPECT_TRUE(Logged("PressedCallback Code: exit"));
}

TEST_F(VexoSDKManagerTest, ResignActiveAndScreenSizeCallbacks) {
    VexoSDKManager::InitSDK();
    int resigned = 0;
    framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::ApplicationWillResignActive,
                                               [&](const framework::MsgArgs& args) {
                                                   EXPECT_FALSE(args.has_value());
                                                   ++resigned;
                                               });
    Deliver("applicationWillResignActive", "");
    Deliver("notifyScreenSizeChanged", "1280x720");
    EXPECT_EQ(resigned, 1);
    EXPECT_TRUE(Logged("notifyScreenSizeChanged:1280x720"));
}

TEST_F(VexoSDKManagerTest, ShutdownDestroysTheObjectAndTheNextUseMakesANewOne) {
    VexoSDKManager::InitSDK();
    Manager().Shutdown();
    RunFrames(1);
    // Has to be checked before Manager() is used again, because that access creates a new object.
    EXPECT_EQ(SdkObject(), nullptr);
    // This call makes the new manager. Its flag is false because InitSDK has not run on it, and
    // the object found on the next line is a result of this access.
    EXPECT_FALSE(Manager().IsInstance);
    EXPECT_NE(SdkObject(), nullptr);
}

}  // namespace
