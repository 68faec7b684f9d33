#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/ModulePriority.h"
#include "framework/TypeRegistration.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/BaseUI.h"
#include "ui/EUIAnim.h"

namespace resources {
class ResourcesInfo;
}

namespace ui {

// Owns the UI's scene structure (the canvas tagged "GFUICanvas", its camera, the UI root with one node per
// layer and the loading overlay) and the registry of open windows, keyed by their simple class names. It
// opens windows by class, closes them one by one or all together, and runs their animations.
class UIModule final : public framework::GameFrameModule {
public:
    using WindowArgs = std::vector<std::any>;
    using LoadComplete = std::function<void(platform::SceneObject* instance,
                                            const std::shared_ptr<resources::ResourcesInfo>& info)>;
    // The registry in the order windows were registered.
    using Registry = std::vector<std::pair<std::string, std::shared_ptr<BaseUI>>>;

    static constexpr const char* kCanvasTag = "GFUICanvas";
    static constexpr const char* kCameraName = "UICamera";
    static constexpr const char* kRootPath = "UIRoot";
    static constexpr const char* kLoadingName = "Loading";
    static constexpr float kPortraitStripWidth = 720.0f;

    platform::Ref<platform::SceneObject> canvas;
    platform::Ref<platform::Camera> UICamera;
    platform::Ref<platform::RectTransform> UIRoot;
    bool UIWindowCanvasSortingOrderBy300 = false;

    int Priority() const override { return framework::ModulePriority::UIModule; }
    void Init() override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override;

    // The open window of class T, unchanged (the arguments are then ignored), or a new one that starts
    // loading its template.
    template <class T>
    std::shared_ptr<T> Show(WindowArgs args = {}) {
        static_assert(std::is_base_of_v<BaseUI, T>);
        framework::RegisterType<T, BaseUI>();
        const std::string name = framework::TypeShortName<T>();
        if (auto open = GetUI(name)) return std::dynamic_pointer_cast<T>(open);
        std::shared_ptr<T> window;
        StartWindow(
            name, [&window]() -> std::shared_ptr<BaseUI> { return window = std::make_shared<T>(); },
            std::move(args));
        return window;
    }
    // The same for a registered window class named by its namespace and class; null for any other name.
    std::shared_ptr<BaseUI> Open(const std::string& nameSpace, const std::string& className,
                                 WindowArgs args = {});

    template <class T>
    std::shared_ptr<T> GetUI() const {
        return std::dynamic_pointer_cast<T>(GetUI(framework::TypeShortName<T>()));
    }
    std::shared_ptr<BaseUI> GetUI(const std::string& name) const;

    template <class T>
    void Close() {
        CloseForName(framework::TypeShortName<T>());
    }
    // Takes the window out of the registry, then starts its animated close.
    void CloseForName(const std::string& name);
    void CloseAll();
    void CloseAllNow();
    template <class T>
    void CloseAllExclude() {
        CloseAllExclude(framework::TypeShortName<T>());
    }
    void CloseAllExclude(const std::string& keptName);
    template <class T>
    void Refresh() {
        if (auto window = GetUI<T>()) window->Refresh();
    }
    template <class T>
    void SetActive(bool visible) {
        if (auto window = GetUI<T>()) window->SetVisible(visible);
    }
    // The highest index among loaded full-screen windows; 0 when there is none.
    int GetWindowNum() const;

    // Loads the template "UI/" + path into the node, stretched over it, and hands the instance on.
    void LoadUI(const std::string& path, const std::string& uiNode, LoadComplete loadComplete);
    // The layer node of that name, else (with an error) the canvas itself; cached either way.
    platform::Transform* _GetUINode(const std::string& name);

    // Starts the animation on the update manager and waits for it.
    static platform::Routine UIAnim(platform::Ref<platform::SceneObject> target, EUIAnim anim);
    static float AnimDuration(EUIAnim anim);
    // Refreshes every localised text and image among the active objects under the canvas, last found first.
    void RefreshLang();

    platform::SceneObject* Loading();
    platform::Canvas* Canvas();
    const Registry& UIList() const { return uiList_; }
    // Windows whose open was reported and whose close was not, oldest first.
    static std::vector<std::shared_ptr<BaseUI>>& OpenUIStack() { return openUIStack_; }

    // Takes a window whose template never arrived out of the registry, when it is still the one there.
    void ForgetWindow(const BaseUI& window);

private:
    void StartWindow(const std::string& name, const std::function<std::shared_ptr<BaseUI>()>& create,
                     WindowArgs args);
    void OnUIRootLoaded(const std::shared_ptr<resources::ResourcesInfo>& info);
    std::shared_ptr<BaseUI> Unregister(const std::string& name);

    Registry uiList_;
    std::map<std::string, platform::Ref<platform::Transform>> uiNodeCache_;
    platform::Ref<platform::Canvas> canvasComponent_;
    platform::Ref<platform::SceneObject> loading_;

    static inline std::vector<std::shared_ptr<BaseUI>> openUIStack_;
};

}  // namespace ui
