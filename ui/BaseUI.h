#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Task.h"
#include "ui/EUIAnim.h"
#include "ui/EUINode.h"
#include "ui/UIObject.h"

namespace resources {
class ResourcesInfo;
}

namespace ui {

// Base of every window. The UI module creates and registers it; it loads its template "UI/" + UIPath into
// its layer node, takes its drawing order when it is a full-screen window, animates in and out, reports its
// opening and closing and announces both with "OpenUI" and "CloseUI". Subclasses set UINode, OpenAnim and
// CloseAnim in their constructors and override the hooks.
class BaseUI : public UIObject {
public:
    using Args = std::vector<std::any>;

    EUINode UINode = EUINode::UIWindow;
    std::optional<Args> _args;
    EUIAnim OpenAnim = EUIAnim::None;
    EUIAnim CloseAnim = EUIAnim::None;
    bool EnableLoading = false;
    bool ShowTop = true;
    std::function<void()> CloseAction;
    std::string reportMode = "None";
    float openTime = 0.0f;
    std::shared_ptr<resources::ResourcesInfo> resInfo;
    int windowIndex = 0;
    bool canReportOpen = true;
    bool reportedOpen = false;

    void Dispose() override;
    // Sends the open report when shown and the close report when hidden.
    void VisibleBefore(bool visible) override;

    virtual platform::Routine CloseAnimCustomize();
    virtual void closeLoading();
    // Completes once the window's object exists or the window is disposed.
    virtual platform::Task<> Await();
    virtual platform::Routine AwaitIEnumerator();
    // The last part of the class's namespace, "/", the class's name: "MainMenu/GameMainUI".
    virtual std::string UIPath() const;
    virtual void Refresh() {}
    virtual void showLoading();
    virtual void CloseSelf();
    virtual void CloseBefore() {}
    virtual void OpenLater() {}
    virtual platform::Routine OpenAnimCustomize();

    // Called by the UI module.
    void LoadAndOpen(Args args);
    // Starts the close sequence; it goes on after this returns.
    void CloseAnimated();
    void CloseNow();

    // The first argument that is a T.
    template <class T>
    std::optional<T> GetArg() const {
        if (!_args) return std::nullopt;
        for (const auto& arg : *_args)
            if (const T* value = std::any_cast<T>(&arg)) return *value;
        return std::nullopt;
    }
    // The argument at the index; none without arguments, past the end or for an empty one. Another type
    // raises std::bad_any_cast.
    template <class T>
    std::optional<T> GetArg(std::size_t index) const {
        if (!_args || index >= _args->size() || !(*_args)[index].has_value()) return std::nullopt;
        return std::any_cast<T>((*_args)[index]);
    }

    // The window's simple class name, its key in the registry.
    std::string ClassName() const;
    std::shared_ptr<BaseUI> shared() { return std::static_pointer_cast<BaseUI>(shared_from_this()); }

private:
    void OnUILoaded(platform::SceneObject* instance, const std::shared_ptr<resources::ResourcesInfo>& info);
    void ApplyWindowCanvas();
    static platform::Routine OpenAnimRoutine(std::shared_ptr<BaseUI> self,
                                             platform::Ref<platform::SceneObject> instance);
    static platform::Task<> CloseSequence(std::shared_ptr<BaseUI> self);
    platform::WaitUntil ArrivedOrDisposed();
    void ReportOpen();
    void ReportClose();
    // The mode as reported: empty for "None".
    std::string ReportedMode() const { return reportMode == "None" ? std::string() : reportMode; }
};

}  // namespace ui
