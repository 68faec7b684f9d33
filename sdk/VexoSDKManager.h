#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "sdk/SDKOpenFunction.h"

namespace sdk {

// Any button component whose click event takes listeners.
template <class B>
concept ClickableButton = std::derived_from<B, platform::Component> &&
    requires(B& b, const platform::Delegate<void()>& action) {
    b.onClick.AddListener(action);
};

// The root of the publisher SDK bridge. It owns the scene object "VexoSDKManager" that carries every SDK
// component and that the native SDK addresses its answers to, creates the SDK components on the first
// initialisation, keeps the SDK feature switches with their cached states and the buttons bound to them,
// takes its own native callbacks (back key, start-game request, screen size, resign-active), and every frame
// handles the back key and the hidden six-tap test-mode gesture.
class VexoSDKManager : public platform::Behaviour {
public:
    using StartGameCallback = std::function<void(const std::string& gameName)>;
    using ClickAction = platform::Delegate<void()>;

    // A button bound to a switch: shown or hidden with it, and given the switch's click action.
    struct FunctionButton {
        platform::Ref<platform::Component> button;
        std::function<void(const ClickAction&)> addClickListener;
    };
    template <ClickableButton B>
    static FunctionButton Button(B& button) {
        platform::Ref<B> target(&button);
        return {platform::Ref<platform::Component>(&button), [target](const ClickAction& action) {
                    if (target) target->onClick.AddListener(action);
                }};
    }

    static constexpr const char* kObjectName = "VexoSDKManager";
    static constexpr float kTestBand = 100.0f;
    static constexpr int kTestModePresses = 6;

    // The manager, with its object, made on first use.
    static VexoSDKManager& Instance();
    // Safe to call again: a later call only resets what a new game must not inherit.
    static void InitSDK();
    static bool IsIgnoreSDK();

    VexoSDKManager();

    void Awake() override;
    void Update() override;

    bool IsInstance = false;
    bool IsIgnoreBackKey() const { return isIgnoreBackKey_; }
    void SetIsIgnoreBackKey(bool ignore) { isIgnoreBackKey_ = ignore; }
    // Raised with the code of a back-key callback.
    platform::Event<void(const std::string&)> onBackPressed;
    // One callback only: a second call replaces the first.
    void AdddStartGameAction(StartGameCallback callBack);

    // The cached state, asked of the native SDK on first reading or when refreshed.
    bool GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh);
    void BindFunctionBtn(SDKOpenFunction function, std::vector<FunctionButton> buttons);
    void CheckVideoIsReady();
    void ChangeVideoBtnState(bool IsReady);
    void Shutdown();

    // The native callbacks of this component.
    void onBackPressedCallback(const std::string& data);
    void showGame(const std::string& data);
    void notifyScreenSizeChanged(const std::string& data);
    void applicationWillResignActive();

    // When set, the toast about a missing video is not shown.
    static inline bool CloseAdsTips = false;
    // The member of a back-key callback that holds its code.
    static inline std::string VideoCallBackCode = "code";

    float touchPointY = 0.0f;
    float minTouchPoint = kTestBand;
    float maxTouchPoint = 0.0f;
    int EffectiveClick = 0;
    float ClearTimer = 0.0f;

    const std::vector<FunctionButton>& BoundButtons(SDKOpenFunction function) const;
    bool HasClickAction(SDKOpenFunction function) const { return dicFunctionAction.contains(function); }

private:
    static bool GetState(SDKOpenFunction function);
    void InitVexoSDK();
    void AddSdkComponent(const char* typeName);
    platform::Routine InitSDKOpenFunction();
    void AddFunctionAction(SDKOpenFunction function, ClickAction action);
    void AdsVideoFunction();
    static void CheckNull(std::vector<FunctionButton>& buttons);
    void CheckTestMode();

    bool isIgnoreBackKey_ = false;
    StartGameCallback StartGame;
    std::map<SDKOpenFunction, bool> dicFunctionState;
    std::map<SDKOpenFunction, std::vector<FunctionButton>> dicFunctionBtns;
    std::map<SDKOpenFunction, ClickAction> dicFunctionAction;
    platform::Ref<platform::SceneObject> m_SdkObject;

    static inline platform::Ref<VexoSDKManager> m_Instance;
};

}  // namespace sdk
