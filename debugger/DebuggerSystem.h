#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "debugger/DebuggerHostLink.h"
#include "debugger/DebuggerManager.h"
#include "debugger/FpsCounter.h"
#include "debugger/LogNode.h"
#include "platform/Behaviour.h"
#include "platform/Rect.h"
#include "platform/Ref.h"

namespace CommonGameModule::Debugger {
class ReporterWindow;
}

namespace debugger {

// The in-game debugger's host: one scene component, kept across scene loads, that owns the window tree and
// draws it with the GUI. While the debugger is closed a small draggable window shows the frame rate; its
// button opens the full window, whose top is a row of tabs per level of the tree. In release builds the host
// switches itself off on its first frame, and every registration through it is ignored.
class DebuggerSystem : public platform::Behaviour, public DebuggerHostLink {
public:
    static constexpr platform::Rect DefaultIconRect{10.0f, 10.0f, 100.0f, 100.0f};
    static constexpr platform::Rect DefaultWindowRect{10.0f, 10.0f, 640.0f, 600.0f};
    static constexpr float DefaultWindowScale = 1.0f;

    DebuggerSystem();
    ~DebuggerSystem() override;

    // The live host, or none.
    static DebuggerSystem* I() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Through the window tree while the debugger is on; otherwise nothing, false or none.
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow,
                                const std::vector<std::any>& args) override;
    bool UnregisterDebuggerWindow(const std::string& path) override;
    bool SelectDebuggerWindow(const std::string& path);
    std::shared_ptr<IDebuggerWindow> GetDebuggerWindow(const std::string& path) const;
    // The host keeps no log of its own: the list is left as it is.
    void GetRecentLogs(std::vector<LogNode>& results) const;
    void GetRecentLogs(std::vector<LogNode>& results, int count) const;
    // The default icon and window rectangles and the scale 1.
    void ResetLayout();

    bool ActiveWindow() const;
    void SetActiveWindow(bool active);
    const platform::Rect& IconRect() const { return m_IconRect; }
    void SetIconRect(const platform::Rect& rect) { m_IconRect = rect; }
    const platform::Rect& WindowRect() const { return m_WindowRect; }
    void SetWindowRect(const platform::Rect& rect) { m_WindowRect = rect; }
    float WindowScale() const { return m_WindowScale; }
    void SetWindowScale(float scale) { m_WindowScale = scale; }
    bool ShowFullWindow() const { return m_ShowFullWindow; }
    void SetShowFullWindow(bool show) { m_ShowFullWindow = show; }
    int ElementHeight() const { return m_ElementHeight; }
    bool Initialized() const { return m_Initialized; }
    float CurrentFps() const { return m_FpsCounter ? m_FpsCounter->CurrentFps() : 0.0f; }
    // The icon's text: the frame rate with two decimals, in white.
    std::string FpsText() const;

    // The game-log window, created with the host.
    CommonGameModule::Debugger::ReporterWindow& ConsoleWindow() const { return *m_ConsoleWindow; }
    // The manager exists from the host's first frame on.
    DebuggerManager* Manager() const { return m_DebuggerManager.get(); }

private:
    void RegisterBuiltInWindows();
    void DrawIconWindow();
    void DrawFullWindow();
    void DrawDebuggerWindowGroup(IDebuggerWindowGroup& group, bool isRoot);

    static inline platform::Ref<DebuggerSystem> instance_;
    static inline bool created = false;

    bool m_Initialized = false;
    std::unique_ptr<DebuggerManager> m_DebuggerManager;
    platform::Rect m_DragRect;
    platform::Rect m_IconRect = DefaultIconRect;
    platform::Rect m_WindowRect = DefaultWindowRect;
    float m_WindowScale = DefaultWindowScale;
    bool m_ShowFullWindow = false;
    int m_ElementHeight = 50;
    std::shared_ptr<CommonGameModule::Debugger::ReporterWindow> m_ConsoleWindow;
    std::unique_ptr<FpsCounter> m_FpsCounter;
    bool IsFirstOpen = true;
    platform::Rect FpsBtnRect;
};

}  // namespace debugger
