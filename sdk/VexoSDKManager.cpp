/*
 * Builds the SDK root object and runs the bridge from it. InitSDK is the entry: the first call
 * adds the SDK components and starts a routine that fills the click actions at the end of the
 * frame, and later calls only reset state. Screens then bind buttons to a switch, whose state is
 * asked of the managers once and answered from a cache afterwards. Changes in video readiness go
 * through ChangeVideoBtnState, which updates both that cache and the bound video buttons. Native
 * messages arrive through the handlers registered in Awake, and Update polls the keys and the test
 * gesture once IsInstance is set.
 */
#include "sdk/VexoSDKManager.h"

#include "framework/AppSetting.h"
#include "framework/FilePathHelper.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/TypeInfo.h"
#include "sdk/AdsManager.h"
#include "sdk/AppInfoManager.h"
#include "sdk/AppUserManager.h"
#include "sdk/CrashReportAgent.h"
#include "sdk/FrameworkLangText.h"
#include "sdk/IVexoVideoBtn.h"
#include "sdk/IapManager.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKToolManager.h"
#include "sdk/SecretMask.h"
#include "sdk/Util.h"
#include "sdk/VideoBtnManager.h"

QUELLMOOR_COMPONENT("sdk.VexoSDKManager", sdk::VexoSDKManager, platform::Behaviour)

namespace sdk {
namespace {

// The SDK components, in the order they are added on the first initialisation. Each is found by its class
// name, so that the managers that join the bridge later are added as soon as their classes are registered.
constexpr const char* kSdkComponents[] = {"AdsManager",     "IapManager",     "ReportManager",
                                          "AppInfoManager", "AppUserManager", "SDKToolManager"};

// The DesignMode switch is inverted: it reads true while the design mode value is 0.
bool ReviewModeOff() {
    return AppInfoManager::GetDesignModeStatic() == 0;
}

}  // namespace

// Reuses an object of this name if the scene already has one; only an object created here is
// marked to survive scene changes. The manager is cached in a Ref that Shutdown resets, so the
// next call after a shutdown goes through the lookup again.
VexoSDKManager& VexoSDKManager::Instance() {
    if (m_Instance) return *m_Instance;
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (!object) {
        object = platform::SceneObject::Create(kObjectName);
        object->DontDestroyOnLoad();
    }
    VexoSDKManager* manager = object->AddComponent<VexoSDKManager>();
    m_Instance = manager;
    manager->m_SdkObject = object;
    return *manager;
}

bool VexoSDKManager::IsIgnoreSDK() {
    return framework::AppSetting::IsIgnoreSDK;
}

// The upper limit is taken from the screen height at construction: a height of 1920 gives 1820, so
// presses from 1820 upwards fall in the top band.
VexoSDKManager::VexoSDKManager()
    : maxTouchPoint(static_cast<float>(platform::Screen::height()) - kTestBand) {}

void VexoSDKManager::Awake() {
    RegisterMessageHandler("onBackPressedCallback",
                           [this](const std::string& data) { onBackPressedCallback(data); });
    // Both platforms' message names lead to one handler, so listeners of onBackPressed need not
    // tell them apart.
    RegisterMessageHandler("onBackPressedCallbackIOS",
                           [this](const std::string& data) { onBackPressedCallback(data); });
    RegisterMessageHandler("showGame", [this](const std::string& data) { showGame(data); });
    RegisterMessageHandler("notifyScreenSizeChanged",
                           [this](const std::string& data) { notifyScreenSizeChanged(data); });
    RegisterMessageHandler("applicationWillResignActive",
                           [this](const std::string&) { applicationWillResignActive(); });
}

QUELLMOOR_PROCESS_STATE(VexoSDKManager, [] { VexoSDKManager::CloseAdsTips = false; });

// The video button data and CloseAdsTips are reset on every call, before the branch on IsInstance.
// IsInstance belongs to the manager object, so a new manager made after Shutdown takes the full
// path again.
void VexoSDKManager::InitSDK() {
    platform::Log::Info("初始化SDK");
    CloseAdsTips = false;
    VideoBtnManager::InvalidateVideoBtnData();
    VexoSDKManager& manager = Instance();
    if (manager.IsInstance) {
        // Each manager is tested for null because AddSdkComponent skips a component whose class is
        // not registered.
        if (ReportManager* report = ReportManager::Instance()) report->InitReportManager();
        if (AdsManager* ads = AdsManager::Instance()) ads->IsOpenAdsRepory = false;
        if (AppUserManager* user = AppUserManager::Instance()) user->driveEvaluate = nullptr;
        return;
    }
    // Exception handling is switched on before the components are added, so it is already in place
    // while they are created.
    CrashReportAgent::Instance().EnableExceptionHandler();
    manager.InitVexoSDK();
}

// IsInstance turns true at once, but the click actions are added only after the routine's wait for
// the end of the frame. In between, Update already runs in full while HasClickAction is still
// false for every switch.
void VexoSDKManager::InitVexoSDK() {
    for (const char* component : kSdkComponents) AddSdkComponent(component);
    platform::StartRoutine(this, InitSDKOpenFunction());
    IsInstance = true;
}

void VexoSDKManager::AddSdkComponent(const char* typeName) {
    platform::SceneObject* object = m_SdkObject.get();
    if (!object) {
        platform::Log::Error("VexoSDKManager对象未找到");
        return;
    }
    const platform::TypeInfo* info = platform::TypeRegistry::FindByName(typeName);
    // An unregistered name, or one that is not a component class, is a warning and not an error,
    // so the remaining components are still added.
    if (!info || !info->Is<platform::Component>()) {
        platform::Log::Warning(std::string("SDK组件[") + typeName + "]尚未接入");
        return;
    }
    // The exact type is compared, so a component already on the object is not added twice; one
    // that is being destroyed does not count and is replaced.
    for (const auto& component : object->components())
        if (!component->IsDestroying() && platform::TypeRegistry::Of(*component) == info) return;
    if (auto component = platform::TypeRegistry::Create<platform::Component>(*info))
        object->AddComponent(std::move(component));
}

// IsInstance is cleared on this object as well, so an Update that still reaches it does nothing.
void VexoSDKManager::Shutdown() {
    if (platform::SceneObject* object = m_SdkObject.get()) platform::Destroy(object);
    IsInstance = false;
    m_Instance.Reset();
}

void VexoSDKManager::AdddStartGameAction(StartGameCallback callBack) {
    StartGame = std::move(callBack);
}

// Buttons bound before the end of the first frame after the first initialisation get no click action.
platform::Routine VexoSDKManager::InitSDKOpenFunction() {
    co_await platform::EndOfFrame{};
    AddFunctionAction(SDKOpenFunction::AdsVideo, ClickAction::Bind(this, &VexoSDKManager::AdsVideoFunction));
    // An empty action is still an action: HasClickAction answers true for this switch, and a click
    // on a bound button runs nothing from here.
    AddFunctionAction(SDKOpenFunction::ShowShare, ClickAction([] {}));
    AddFunctionAction(SDKOpenFunction::ShowLogin, ClickAction([] { AppUserManager::LoginComStatic(1); }));
    AddFunctionAction(SDKOpenFunction::ShowFeedback, ClickAction([] { AppUserManager::ShowFeedback(); }));
    AddFunctionAction(SDKOpenFunction::GDPRUser, ClickAction([] { AppUserManager::ShowGDPRDialogStatic(); }));
    AddFunctionAction(SDKOpenFunction::ShowPolicy,
                      ClickAction([] { SDKToolManager::GotoPrivacyPolicyStatic(); }));
    AddFunctionAction(SDKOpenFunction::ShowUserProtocol,
                      ClickAction([] { SDKToolManager::GotoTermsServiceStatic(); }));
    AddFunctionAction(SDKOpenFunction::ShowGameBanHao, ClickAction([] { SDKToolManager::ShowGameBanHao(); }));
    AddFunctionAction(SDKOpenFunction::isNeedResotre, ClickAction([] { IapManager::StartRestoreStatic(); }));
    AddFunctionAction(SDKOpenFunction::ShowOppoGameCenter,
                      ClickAction([] { SDKToolManager::OpenOppoGameCenterStatic(); }));
    AddFunctionAction(SDKOpenFunction::DrawVideo, ClickAction([] {
                          if (AdsManager* ads = AdsManager::Instance()) ads->ShowDrawVideoStatic();
                      }));
}

void VexoSDKManager::AddFunctionAction(SDKOpenFunction function, ClickAction action) {
    dicFunctionAction.insert_or_assign(function, std::move(action));
}

// Asks the managers directly and does not touch the cache; GetSDKOpenFunctionState is the caller
// that stores the result. The switches that depend on ads read false while there is no AdsManager,
// and a value without a case reads false too.
bool VexoSDKManager::GetState(SDKOpenFunction function) {
    AdsManager* ads = AdsManager::Instance();
    switch (function) {
        case SDKOpenFunction::InstallVersion:
            return AppInfoManager::IsInstallVersion();
        case SDKOpenFunction::FirstStartVer:
            return AppInfoManager::IsFirstStartVer();
        case SDKOpenFunction::IsWifi:
            return AppInfoManager::IsWifi();
        case SDKOpenFunction::isRootSystem:
            return AppInfoManager::IsRootSystem();
        case SDKOpenFunction::ShowMoreGameStatic:
            return AppInfoManager::ShowMoreGameStatic();
        case SDKOpenFunction::AdsVideo:
            return ads && ads->IsCanShowVideo();
        case SDKOpenFunction::DesignMode:
            return ReviewModeOff();
        case SDKOpenFunction::ShowShare:
            return AppUserManager::IsShowShare_Override();
        case SDKOpenFunction::ShowLogin:
            return AppUserManager::ShowLogin_Override();
        case SDKOpenFunction::ShowFeedback:
            return AppUserManager::IsShowFeedback();
        case SDKOpenFunction::GDPRUser:
            return AppUserManager::IsRequestLocationInEeaOrUnknownStatic();
        case SDKOpenFunction::ShowPolicy:
        case SDKOpenFunction::ShowUserProtocol:
            return SDKToolManager::IsShowPolicy();
        case SDKOpenFunction::ShowRealName:
            return SDKToolManager::IsShowRealNameRegistration();
        case SDKOpenFunction::ShowContactInfo:
            return SDKToolManager::IsShowContactInformation();
        case SDKOpenFunction::VideoIsReady:
            return ads && ads->isVideoReady();
        case SDKOpenFunction::ShowEvaluate:
            return AppUserManager::IsShowEvaluate();
        case SDKOpenFunction::ShowGameBanHao:
            return SDKToolManager::GetGameBanHaoType() == 0;
        case SDKOpenFunction::isSupportIap:
            return IapManager::IsSupportPayStatic();
        case SDKOpenFunction::isNeedResotre:
            return IapManager::IsNeedResotreStatic();
        case SDKOpenFunction::ShowOppoGameCenter:
            return SDKToolManager::CanShowOppoGameCenterStatic();
        case SDKOpenFunction::DrawVideo:
            return ads && ads->GetDrawVideoButtonStatusStatic() == 1;
    }
    return false;
}

// False is cached like true, so a switch read too early stays false until a refresh. A refresh
// replaces the cached value only; buttons already bound keep the visibility they were given.
bool VexoSDKManager::GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh) {
    auto cached = dicFunctionState.find(function);
    if (cached != dicFunctionState.end() && !IsRefresh) return cached->second;
    const bool state = GetState(function);
    dicFunctionState.insert_or_assign(function, state);
    return state;
}

// New buttons are added to those already bound to the switch. An entry gets the click action that
// exists at this moment, since actions added later are not handed to buttons bound earlier.
void VexoSDKManager::BindFunctionBtn(SDKOpenFunction function, std::vector<FunctionButton> buttons) {
    auto& bound = dicFunctionBtns[function];
    for (auto& entry : buttons) {
        auto action = dicFunctionAction.find(function);
        if (action != dicFunctionAction.end() && entry.addClickListener)
            entry.addClickListener(action->second);
        // The pointer is taken before the entry is moved into the list, because the entry must not
        // be read after the move.
        platform::Component* button = entry.button.get();
        bound.push_back(std::move(entry));
        if (button) button->gameObject().SetActive(GetSDKOpenFunctionState(function, false));
    }
    CheckNull(bound);
}

const std::vector<VexoSDKManager::FunctionButton>& VexoSDKManager::BoundButtons(
    SDKOpenFunction function) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<FunctionButton> none;
    auto it = dicFunctionBtns.find(function);
    return it == dicFunctionBtns.end() ? none : it->second;
}

void VexoSDKManager::CheckNull(std::vector<FunctionButton>& buttons) {
    // Walking from the back keeps the indexes still to be visited valid after an erase. Testing
    // before decrementing ends the loop at 0 without wrapping the unsigned index, also for an
    // empty list.
    for (auto i = buttons.size(); i-- > 0;)
        if (!buttons[i].button) buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(i));
}

// Pushes the current readiness to the bound buttons. It does nothing while the cached AdsVideo
// switch is off, and a missing AdsManager counts as not ready.
void VexoSDKManager::CheckVideoIsReady() {
    if (!GetSDKOpenFunctionState(SDKOpenFunction::AdsVideo, false)) return;
    AdsManager* ads = AdsManager::Instance();
    ChangeVideoBtnState(ads && ads->isVideoReady());
}

void VexoSDKManager::ChangeVideoBtnState(bool IsReady) {
    if (!GetSDKOpenFunctionState(SDKOpenFunction::AdsVideo, false)) return;
    // The readiness is stored before the buttons are told, so a button that asks for VideoIsReady
    // while its state changes, or a click that reaches AdsVideoFunction, sees the new value.
    dicFunctionState.insert_or_assign(SDKOpenFunction::VideoIsReady, IsReady);
    auto& buttons = dicFunctionBtns[SDKOpenFunction::AdsVideo];
    CheckNull(buttons);
    // The loop runs over a copy, so a button that binds others while its state changes cannot
    // invalidate the iteration. A button destroyed meanwhile is caught by the null test on its
    // Ref.
    const auto snapshot = buttons;
    for (const auto& entry : snapshot) {
        platform::Component* button = entry.button.get();
        if (!button) continue;
        if (auto* video = button->gameObject().GetComponent<IVexoVideoBtn>())
            video->SetButtonState(IsReady ? BtnState::Active : BtnState::ActiveNotClick);
    }
}

// The click action of the AdsVideo switch only explains a missing video and does not play one. It
// relies on the cached readiness, so with a video ready, or with CloseAdsTips set, it stays
// silent.
void VexoSDKManager::AdsVideoFunction() {
    if (CloseAdsTips || GetSDKOpenFunctionState(SDKOpenFunction::VideoIsReady, false)) return;
    SDKToolManager::ShowToast(FrameworkLangText("Sdk_NoAdsTips"));
}

void VexoSDKManager::onBackPressedCallback(const std::string& data) {
    const auto parsed = Util::DataParse(data);
    platform::Log::Info("解析的PressedCallbackdic为:" +
                        (parsed ? SecretMask::CallbackText(parsed->dump()) : "null"));
    // Text that is not a JSON object, a missing member and a null member all give an empty code,
    // so one test rejects them: {"code":"1"} raises the event with "1", while {} is only logged.
    const std::string code = Util::Value(parsed, VideoCallBackCode);
    platform::Log::Info("PressedCallback Code: " + code);
    if (code.empty()) {
        platform::Log::Info("callback data invalid");
        return;
    }
    onBackPressed.Invoke(code);
}

void VexoSDKManager::showGame(const std::string& data) {
    platform::Log::Info("收到平台层启动游戏需求:" + SecretMask::CallbackText(data));
    // A text without a gameName does not stop the start: the empty name skips the path check and
    // is passed on to the callback, which must be ready for it.
    const std::string gameName = Util::Value(Util::DataParse(data), "gameName");
    if (!StartGame) {
        platform::Log::Info("没有启动游戏的回调");
        return;
    }
    // The name becomes the game's folder name, so only a plain path component may start a game.
    if (!gameName.empty() && !framework::FilePathHelper::IsPlainPathComponent(gameName)) {
        platform::Log::Error("平台层通知启动的游戏名不合法，已拒绝");
        return;
    }
    platform::Log::Info("平台层通知启动游戏===" + gameName);
    StartGame(gameName);
}

void VexoSDKManager::notifyScreenSizeChanged(const std::string& data) {
    platform::Log::Info("notifyScreenSizeChanged:" + data);
    if (AdsManager* ads = AdsManager::Instance()) ads->NotifyScreenSizeChanged();
}

void VexoSDKManager::applicationWillResignActive() {
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::ApplicationWillResignActive);
}

void VexoSDKManager::Update() {
    if (!IsInstance) return;
    // The ignore flag holds back both the AndroidBackKey message and the exit dialog, but has no
    // effect on the B key or the test gesture below.
    if (!isIgnoreBackKey_ && platform::Input::GetKeyDown(platform::KeyCode::Escape)) {
        framework::MsgDispatcher::SendMessage(framework::GlobalEventType::AndroidBackKey);
        SDKToolManager::ShowExitDialog();
    }
    if (platform::Input::GetKeyDown(platform::KeyCode::B))
        framework::GameFrameEntry::StartGame(framework::AppSetting::MineGameName(), "");
    CheckTestMode();
}

// Six presses in the top or bottom band within one second of the first toggle the native test mode; a press
// in the middle of the screen starts the count again.
void VexoSDKManager::CheckTestMode() {
    // The position stays at 0 unless a press sets it, and every path below that uses a press puts
    // it back to 0, so each press is counted once. A press at exactly 0 looks like no press.
    if (platform::Input::GetMouseButtonDown(0)) touchPointY = platform::Input::mousePosition().y;
    const float now = platform::Time::time();
    // Runs on idle frames too, so a count that did not reach six in time is dropped without
    // waiting for another press.
    if (now >= ClearTimer) {
        ClearTimer = now + 1.0f;
        EffectiveClick = 0;
    }
    if (touchPointY <= 0.0f) return;
    // Both limits belong to the bands: with a height of 1920, a press at 100 or 1820 counts, and
    // one at 101 resets the count.
    if (touchPointY > minTouchPoint && touchPointY < maxTouchPoint) {
        EffectiveClick = 0;
        touchPointY = 0.0f;
        return;
    }
    // The first press restarts the window, which idle frames may have opened earlier. If the
    // window would end at 10.8 and the first press comes at 10.5, the sixth must come before 11.5.
    if (++EffectiveClick == 1) ClearTimer = now + 1.0f;
    if (EffectiveClick < kTestModePresses) {
        touchPointY = 0.0f;
        return;
    }
    // The old state is read before the toggle, so the toast can name the change. The mode switches
    // in any case; the toast appears only when IsDebugVer is set.
    const bool wasOn = SDKToolManager::GetAppDebugStatic() != 0;
    SDKToolManager::SetAppDebugStatic(wasOn ? 0 : 1);
    const SDKToolManager* tools = SDKToolManager::Instance();
    if (tools && tools->IsDebugVer) SDKToolManager::ShowToast(wasOn ? "取消测试模式" : "启动测试模式");
    EffectiveClick = 0;
    touchPointY = 0.0f;
}

}  // namespace sdk
