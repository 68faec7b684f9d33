/*
 * Builds the UI's scene structure once, then keeps a list of open windows searched by name. Init
 * finds the canvas and camera and requests the root template; OnUIRootLoaded attaches that root,
 * and only there does the module become initialised. Show and Open both pass through StartWindow,
 * which registers a window before loading it. LoadUI places a loaded template under the node that
 * _GetUINode finds. Loops that close windows work on copies, because closing one can change the
 * registry.
 */
#include "ui/UIModule.h"

#include <algorithm>
#include <exception>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/ExtensionMethods.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ProcessState.h"
#include "platform/TypeInfo.h"
#include "platform/ui/CanvasScaler.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesModule.h"
#include "ui/IUILang.h"
#include "ui/UIAssetBridge.h"
#include "ui/UIUtils.h"

namespace ui {

// The stack is static and so outlives a module instance; its emptying is registered here instead
// of being tied to one.
QUELLMOOR_PROCESS_STATE(UIModule, [] { UIModule::OpenUIStack().clear(); });

QUELLMOOR_REGISTER_TYPE(UIModule, framework::GameFrameModule);

namespace {

resources::ResourcesModule& Resources() {
    return framework::GameFrameEntry::GetModule<resources::ResourcesModule>();
}

// Anchors at the parent's opposite corners with zero offsets make the rectangle fill its parent
// and follow the parent's size.
void Stretch(platform::RectTransform& rect) {
    rect.SetAnchorMin(glm::vec2(0.0f));
    rect.SetAnchorMax(glm::vec2(1.0f));
    rect.SetOffsetMin(glm::vec2(0.0f));
    rect.SetOffsetMax(glm::vec2(0.0f));
}

// A copy of the loaded template, or null when the package or its template could not be had.
platform::SceneObject* InstanceOf(const std::shared_ptr<resources::ResourcesInfo>& info) {
    if (!info) return nullptr;
    // An exception from Instantiate becomes null, so callers have one kind of failure to handle.
    try {
        return info->Instantiate(true);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string(e.what()) + " (" + info->bundleName + ")");
        return nullptr;
    }
}

}  // namespace

void UIModule::Init() {
    // Once the root is in place, a further Init just runs the callback again and leaves the scene
    // untouched.
    if (IsInited) {
        if (InitCallback) InitCallback();
        return;
    }
    platform::Log::Info("开始加载UIModule");
    UIAssetBridge::Install();
    canvas = platform::SceneObject::FindWithTag(kCanvasTag);
    if (!canvas) platform::Log::Error("UIcanvas未找到");
    platform::Transform* camera = canvas ? canvas->transform().Find(kCameraName) : nullptr;
    if (!camera) {
        platform::Log::Error("UI相机未找到");
        UICamera.Reset();
    } else {
        UICamera = camera->gameObject().GetComponent<platform::Camera>();
    }
    if (canvas) canvas->DontDestroyOnLoad();
    // The load callback holds this shared pointer, which keeps the module alive until the root
    // arrives. The module must therefore be owned by a shared_ptr.
    auto self = std::static_pointer_cast<UIModule>(shared_from_this());
    Resources().LoadPrefab(
        std::string("UI/") + kRootPath,
        [self](const std::shared_ptr<resources::ResourcesInfo>& info) { self->OnUIRootLoaded(info); });
    // Gives the resource module a zero-time update right after the request instead of waiting for
    // its next regular one.
    Resources().Update(0.0f, 0.0f);
}

void UIModule::OnUIRootLoaded(const std::shared_ptr<resources::ResourcesInfo>& info) {
    platform::SceneObject* root = InstanceOf(info);
    auto* rect = root ? dynamic_cast<platform::RectTransform*>(&root->transform()) : nullptr;
    if (!rect) {
        // Without its root the UI has nowhere to put a window: the module stays uninitialised.
        platform::Log::Error(std::string("UI/") + kRootPath + " could not be loaded as a layout rectangle");
        if (root) platform::Destroy(root);
        return;
    }
    UIRoot = rect;
    if (canvas) rect->SetParent(&canvas->transform(), true);
    // Scale and offsets are relative to the parent, so they are set after the root has been
    // attached.
    rect->SetLocalScale(glm::vec3(1.0f));
    Stretch(*rect);
    platform::Canvas* component = Canvas();
    const auto* scaler = canvas ? canvas->GetComponent<platform::CanvasScaler>() : nullptr;
    if (component && scaler && framework::AppSetting::IsPortrait && scaler->matchWidthOrHeight() == 1.0f &&
        framework::AppSetting::isHeightCtrWidthFixedWidth) {
        // The width is read next, so pending layout has to be applied first.
        platform::Canvas::ForceUpdateCanvases();
        const float width = component->rectTransform() ? component->rectTransform()->rect().width : 0.0f;
        if (width > kPortraitStripWidth) {
            // Centres a strip of fixed width: a canvas 1000 wide gives an inset of (1000 - 720) /
            // 2 = 140 on both sides, leaving 720. A width of 720 or less keeps the full stretch.
            const float inset = (width - kPortraitStripWidth) / 2.0f;
            rect->SetOffsetMax(glm::vec2(-inset, 0.0f));
            rect->SetOffsetMin(glm::vec2(inset, 0.0f));
        }
    }
    // Set before the callback, so code run from it already sees an initialised module.
    IsInited = true;
    if (InitCallback) InitCallback();
}

void UIModule::Shutdown() {
    // Emptying the registry first means that a window which reaches back into it from Dispose
    // finds nothing to remove and cannot disturb the loop. The local copy keeps the windows alive
    // meanwhile.
    const Registry windows = std::exchange(uiList_, {});
    for (const auto& [name, window] : windows) window->Dispose();
    IsInited = false;
    if (canvas) platform::Destroy(canvas.get());
    canvas.Reset();
    uiNodeCache_.clear();
    canvasComponent_.Reset();
    loading_.Reset();
}

void UIModule::StartWindow(const std::string& name, const std::function<std::shared_ptr<BaseUI>()>& create,
                           WindowArgs args) {
    try {
        std::shared_ptr<BaseUI> window = create();
        // Registered before loading starts, so a second request for the same name during the load
        // gets this window and no duplicate is made. If create throws, nothing is registered and
        // the caller's pointer stays null.
        uiList_.emplace_back(name, window);
        window->LoadAndOpen(std::move(args));
    } catch (const std::exception& e) {
        platform::Log::Error(e.what());
    }
}

std::shared_ptr<BaseUI> UIModule::Open(const std::string& nameSpace, const std::string& className,
                                       WindowArgs args) {
    const std::string fullName = nameSpace + "." + className;
    const platform::TypeInfo* type = platform::TypeRegistry::FindByName(fullName);
    // The match must be exact, and the type must derive from BaseUI and have a create function,
    // because Create<BaseUI> below relies on both.
    if (!type || type->fullName != fullName || !type->Is<BaseUI>() || !type->create) {
        platform::Log::Error("没有可以打开的窗口类[" + fullName + "]");
        return nullptr;
    }
    // The registry key leaves out the namespace, so classes with equal short names in different
    // namespaces share one entry.
    const std::string name = type->shortName;
    if (auto open = GetUI(name)) return open;
    std::shared_ptr<BaseUI> window;
    StartWindow(
        name,
        [&]() -> std::shared_ptr<BaseUI> { return window = platform::TypeRegistry::Create<BaseUI>(*type); },
        std::move(args));
    return window;
}

std::shared_ptr<BaseUI> UIModule::GetUI(const std::string& name) const {
    for (const auto& [key, window] : uiList_)
        if (key == name) return window;
    return nullptr;
}

std::shared_ptr<BaseUI> UIModule::Unregister(const std::string& name) {
    auto it =
        std::find_if(uiList_.begin(), uiList_.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == uiList_.end()) return nullptr;
    // This copy keeps the window alive after its entry is erased.
    std::shared_ptr<BaseUI> window = it->second;
    uiList_.erase(it);
    return window;
}

void UIModule::ForgetWindow(const BaseUI& window) {
    // Compares addresses, not names, so a newer window registered under the same name stays.
    std::erase_if(uiList_, [&](const auto& entry) { return entry.second.get() == &window; });
}

void UIModule::CloseForName(const std::string& name) {
    // With the entry already gone, the same name can be opened afresh while the old window is
    // still closing.
    if (auto window = Unregister(name)) window->CloseAnimated();
}

void UIModule::CloseAll() {
    // Iterating over a copy keeps the iterators valid when a close alters the registry. Windows
    // close in reverse order of registration.
    const Registry windows = uiList_;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) it->second->CloseAnimated();
    uiList_.clear();
    openUIStack_.clear();
}

void UIModule::CloseAllNow() {
    const Registry windows = uiList_;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) it->second->CloseNow();
    uiList_.clear();
    openUIStack_.clear();
}

void UIModule::CloseAllExclude(const std::string& keptName) {
    // Names are gathered first because CloseForName erases from the list being walked.
    std::vector<std::string> names;
    for (auto it = uiList_.rbegin(); it != uiList_.rend(); ++it)
        if (it->first != keptName) names.push_back(it->first);
    for (const std::string& name : names) CloseForName(name);
}

int UIModule::GetWindowNum() const {
    int highest = 0;
    // A window without a scene object is skipped, as its template has not arrived: loaded windows
    // with indexes 1 and 3 give 3.
    for (const auto& [name, window] : uiList_)
        if (window->UINode == EUINode::UIWindow && window->sceneObject)
            highest = std::max(highest, window->windowIndex);
    return highest;
}

void UIModule::LoadUI(const std::string& path, const std::string& uiNode, LoadComplete loadComplete) {
    auto self = std::static_pointer_cast<UIModule>(shared_from_this());
    Resources().LoadPrefab("UI/" + path, [self, uiNode, loadComplete = std::move(loadComplete)](
                                             const std::shared_ptr<resources::ResourcesInfo>& info) {
        platform::SceneObject* instance = InstanceOf(info);
        if (instance) {
            // The node is looked up when the template arrives, not when it was requested.
            if (platform::Transform* node = self->_GetUINode(uiNode))
                instance->transform().SetParent(node, true);
            if (auto* rect = dynamic_cast<platform::RectTransform*>(&instance->transform())) Stretch(*rect);
        }
        // Runs after a failed load too, with a null instance, so the callback must check for it.
        if (loadComplete) loadComplete(instance, info);
    });
}

platform::Transform* UIModule::_GetUINode(const std::string& name) {
    // A cached reference that has become empty counts as a miss, and the node is searched for
    // again.
    if (auto it = uiNodeCache_.find(name); it != uiNodeCache_.end() && it->second) return it->second.get();
    platform::Transform* node = UIRoot ? UIRoot->Find(name) : nullptr;
    if (!node) {
        framework::CLog::Error("未找到UI节点:" + name);
        node = canvas ? &canvas->transform() : nullptr;
    }
    uiNodeCache_[name] = node;
    return node;
}

float UIModule::AnimDuration(EUIAnim anim) {
    switch (anim) {
        case EUIAnim::FadeOut:
            return 0.35f;
        case EUIAnim::ScaleOut:
            return 0.2f;
        default:
            return 0.5f;
    }
}

platform::Routine UIModule::UIAnim(platform::Ref<platform::SceneObject> target, EUIAnim anim) {
    co_await platform::StartRoutine(&framework::UpdateManager::Instance(),
                                    UIUtils::ObjectAnim(std::move(target), anim, AnimDuration(anim)));
}

void UIModule::RefreshLang() {
    if (!canvas) return;
    const std::vector<IUILang*> found = canvas->GetComponentsInChildren<IUILang>();
    // IUILang pointers cannot tell whether their object still exists, so the components are held
    // through Ref and cast back just before use.
    std::vector<platform::Ref<platform::Component>> components;
    for (IUILang* lang : found)
        if (auto* component = dynamic_cast<platform::Component*>(lang)) components.emplace_back(component);
    // A refresh may destroy other components; those are skipped.
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (*it) dynamic_cast<IUILang*>(it->get())->Refresh();
}

platform::SceneObject* UIModule::Loading() {
    // Found on first use and kept; if the reference becomes empty, the next call searches again.
    if (!loading_ && UIRoot)
        if (platform::Transform* found = UIRoot->Find(kLoadingName)) loading_ = &found->gameObject();
    return loading_.get();
}

platform::Canvas* UIModule::Canvas() {
    if (!canvasComponent_ && canvas) canvasComponent_ = canvas->GetComponent<platform::Canvas>();
    return canvasComponent_.get();
}

}  // namespace ui
