/*
 * Drives a window through loading, opening, closing and reporting. LoadAndOpen asks the UI module
 * for the template; OnUILoaded binds it, sets its drawing order, calls Refresh and starts the
 * opening animation, after which OpenLater runs and "OpenUI" is sent. Closing runs either as
 * CloseSequence, spread over frames, or as CloseNow, within one call. m_isDispose links the two
 * sides: a window closed while its template loads discards the object on arrival. The reports
 * share the UI module's stack of open windows, which supplies the previous window's name and mode.
 */
#include "ui/BaseUI.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/ExtensionMethods.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesModule.h"
#include "ui/UIModule.h"
#include "ui/WindowReport.h"

namespace ui {

QUELLMOOR_REGISTER_TYPE(BaseUI, UIObject);

namespace {

constexpr const char* kWindowSortingLayer = "UIWindow";

UIModule& Module() {
    return framework::GameFrameEntry::GetModule<UIModule>();
}

// Milliseconds to the nearest int, halves to the even one, held in the int range.
std::int32_t Milliseconds(double seconds) {
    // 0.0625 s is 62.5 ms and gives 62; 0.1875 s is 187.5 ms and gives 188.
    const double ms = std::nearbyint(seconds * 1000.0);
    // NaN would pass through the clamp, and converting it to an integer is undefined, so it
    // becomes 0.
    if (std::isnan(ms)) return 0;
    return static_cast<std::int32_t>(
        std::clamp(ms, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

std::string BaseUI::ClassName() const {
    // typeid on the object yields the most derived class, so a subclass gets its own name without
    // overriding; during the BaseUI constructor it would still be BaseUI.
    return framework::TypeShortName(typeid(*this));
}

std::string BaseUI::UIPath() const {
    return UIPathOf(typeid(*this));
}

void BaseUI::Dispose() {
    UIObject::Dispose();
    // GetArg answers none from here on.
    _args.reset();
}

void BaseUI::LoadAndOpen(Args args) {
    _args = std::move(args);
    showLoading();
    // The callback owns the window, so it stays alive until the load answers even if everyone else
    // has let go of it.
    auto self = shared();
    Module().LoadUI(
        UIPath(), EUINodeName(UINode),
        [self](platform::SceneObject* instance, const std::shared_ptr<resources::ResourcesInfo>& info) {
            self->OnUILoaded(instance, info);
        });
}

void BaseUI::OnUILoaded(platform::SceneObject* instance,
                        const std::shared_ptr<resources::ResourcesInfo>& info) {
    if (m_isDispose) {
        if (instance) platform::DestroyImmediate(instance);
        return;
    }
    if (!instance) {
        // A window without its template is not open: the next Show of its class tries again.
        framework::CLog::Error("界面加载失败[UI/" + UIPath() + "]");
        closeLoading();
        Module().ForgetWindow(*this);
        return;
    }
    resInfo = info;
    try {
        initSceneObject(*instance);
    } catch (const std::exception& e) {
        // A template that cannot be bound leaves no half-open window behind either.
        framework::CLog::Error("界面初始化失败[UI/" + UIPath() + "]: " + e.what());
        closeLoading();
        Module().ForgetWindow(*this);
        // If the open report went out before binding failed, this balances it and takes the window
        // off the stack; without the test ReportClose would only log a complaint.
        if (reportedOpen) ReportClose();
        m_isDispose = true;
        platform::DestroyImmediate(instance);
        Dispose();
        return;
    }
    ApplyWindowCanvas();
    closeLoading();
    Refresh();
    // Runs on the update manager, not on the window's own object. Refresh has already filled the
    // window, so the animation shows its current content.
    platform::StartRoutine(&framework::UpdateManager::Instance(), OpenAnimRoutine(shared(), instance));
}

void BaseUI::ApplyWindowCanvas() {
    if (UINode != EUINode::UIWindow || !sceneObject) return;
    auto* canvas = sceneObject->GetComponent<platform::Canvas>();
    if (!canvas) canvas = sceneObject->AddComponent<platform::Canvas>();
    canvas->SetOverrideSorting(true);
    // With GetWindowNum() at 2 the index is 3, and the order is 500 in the wide layout or 16 in
    // the narrow one. Neighbouring windows are thus 200 or 3 orders apart, which is all the room a
    // window's nested canvases have before they reach the next window.
    windowIndex = Module().GetWindowNum() + 1;
    canvas->SetSortingOrder(Module().UIWindowCanvasSortingOrderBy300 ? windowIndex * 200 - 100
                                                                     : windowIndex * 3 + 7);
    canvas->SetSortingLayerName(kWindowSortingLayer);
    if (!sceneObject->GetComponent<platform::GraphicRaycaster>())
        sceneObject->AddComponent<platform::GraphicRaycaster>();
}

platform::Routine BaseUI::OpenAnimRoutine(std::shared_ptr<BaseUI> self,
                                          platform::Ref<platform::SceneObject> instance) {
    auto& host = framework::UpdateManager::Instance();
    if (self->OpenAnim == EUIAnim::Customize) {
        co_await platform::StartRoutine(&host, self->OpenAnimCustomize());
    } else {
        co_await platform::StartRoutine(&host, UIModule::UIAnim(instance, self->OpenAnim));
    }
    // The hook comes before the message, so listeners to "OpenUI" meet a window that has finished
    // its own opening work.
    self->OpenLater();
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::OpenUI,
                                          framework::MsgDispatcher::Args(self));
}

void BaseUI::CloseAnimated() {
    CloseSequence(shared());
}

// Owns the window through self until the last step, because Dispose and the module may drop their
// references long before "CloseUI" is sent with it.
platform::Task<> BaseUI::CloseSequence(std::shared_ptr<BaseUI> self) {
    auto& host = framework::UpdateManager::Instance();
    self->CloseBefore();
    if (self->CloseAnim == EUIAnim::Customize) {
        co_await platform::StartRoutine(&host, self->CloseAnimCustomize());
    } else {
        co_await platform::StartRoutine(&host, UIModule::UIAnim(self->sceneObject, self->CloseAnim));
    }
    // Set only after the animation, so anyone waiting in Await for a window without an object is
    // released here at the latest.
    self->m_isDispose = true;
    co_await platform::EndOfFrame{};
    self->SetVisible(false);
    if (self->sceneObject) platform::Destroy(self->sceneObject.get());
    self->Dispose();
    // The unload request waits for another end of frame after the object is destroyed, and
    // "CloseUI" follows last.
    co_await platform::EndOfFrame{};
    framework::GameFrameEntry::GetModule<resources::ResourcesModule>().UnloadUnusedBundle(
        "UI/" + self->UIPath() + ".template");
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::CloseUI,
                                          framework::MsgDispatcher::Args(self));
}

// The same teardown without waiting: no closing animation, no bundle unload and no "CloseUI"
// message.
void BaseUI::CloseNow() {
    CloseBefore();
    m_isDispose = true;
    if (sceneObject) platform::Destroy(sceneObject.get());
    Dispose();
}

// CloseAction runs while the window is still open. The close itself goes through the module under
// the class name, the window's key there.
void BaseUI::CloseSelf() {
    if (CloseAction) CloseAction();
    Module().CloseForName(ClassName());
}

// Ends at once, so a window set to Customize without an override opens with no animation.
platform::Routine BaseUI::OpenAnimCustomize() {
    co_return;
}

platform::Routine BaseUI::CloseAnimCustomize() {
    co_return;
}

void BaseUI::showLoading() {
    if (!EnableLoading) return;
    if (auto* loading = Module().Loading()) framework::ExtensionMethods::SetVisible(*loading, true);
}

// Tests the same switch as showLoading; turning EnableLoading off between the two calls would
// leave the overlay showing.
void BaseUI::closeLoading() {
    if (!EnableLoading) return;
    if (auto* loading = Module().Loading()) framework::ExtensionMethods::SetVisible(*loading, false);
}

// Holds the window weakly, so waiting does not keep it alive. The wait ends for arrival and
// disposal alike, so callers have to look at sceneObject afterwards.
platform::WaitUntil BaseUI::ArrivedOrDisposed() {
    std::weak_ptr<UIObject> weak = weak_from_this();
    return platform::WaitUntil{[weak] {
        const auto self = weak.lock();
        return !self || self->sceneObject || self->m_isDispose;
    }};
}

platform::Task<> BaseUI::Await() {
    // A named wait: this compiler mishandles a temporary awaited inside a condition.
    platform::WaitUntil arrived = ArrivedOrDisposed();
    // A window already settled returns without waiting for a frame.
    if (!sceneObject && !m_isDispose) {
        co_await arrived;
    }
}

platform::Routine BaseUI::AwaitIEnumerator() {
    platform::WaitUntil arrived = ArrivedOrDisposed();
    if (!sceneObject && !m_isDispose) {
        co_await arrived;
    }
}

void BaseUI::VisibleBefore(bool visible) {
    if (visible) {
        ReportOpen();
    } else {
        ReportClose();
    }
}

// canReportOpen and reportedOpen flip together here and in ReportClose, so each open report is
// followed by one close report before the next; a repeated call is only logged.
void BaseUI::ReportOpen() {
    if (!canReportOpen) {
        framework::CLog::LogCode("Report:[" + UIPath() + "]UI打开上报出现异常，已经上报过了");
        return;
    }
    canReportOpen = false;
    reportedOpen = true;
    auto& stack = UIModule::OpenUIStack();
    const std::shared_ptr<BaseUI> last = stack.empty() ? nullptr : stack.back();
    // The mode is fixed at opening, so the close report names the same one even if the global mode
    // has changed since.
    reportMode = framework::AppSetting::mineGameModelName;
    openTime = platform::Time::unscaledTime();
    WindowReport::Open(UIPath(), ReportedMode(), last ? last->UIPath() : std::string(),
                       last ? last->ReportedMode() : std::string());
    stack.push_back(shared());
}

void BaseUI::ReportClose() {
    if (!reportedOpen) {
        framework::CLog::LogCode("Report:[" + UIPath() + "]UI关闭上报出现异常，已经上报过了");
        return;
    }
    canReportOpen = true;
    reportedOpen = false;
    const std::int32_t duration =
        Milliseconds(static_cast<double>(platform::Time::unscaledTime()) - openTime);
    WindowReport::Close(UIPath(), duration, ReportedMode());
    auto& stack = UIModule::OpenUIStack();
    // Removes the window wherever it stands, since windows need not close in the reverse order of
    // opening.
    std::erase_if(stack, [this](const auto& window) { return window.get() == this; });
}

}  // namespace ui
