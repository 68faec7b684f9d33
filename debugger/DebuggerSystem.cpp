/*
 * Runs the debugger inside the scene: a single component that survives scene loads builds the
 * window tree on its first frame, feeds it time and draws it. Awake has to claim the host before
 * Start creates the manager, and Start has to switch that manager on before it registers windows,
 * since registration is dropped while it is off. Update measures the frame rate and passes the
 * frame to the tree. OnGUI fits both stored rectangles to the screen, then draws the icon or the
 * full window, as m_ShowFullWindow says. The full window is drawn by walking down from the root
 * group.
 */
#include "debugger/DebuggerSystem.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "debugger/EnvironmentInformationWindow.h"
#include "debugger/GraphicsInformationWindow.h"
#include "debugger/InputAccelerationInformationWindow.h"
#include "debugger/InputCompassInformationWindow.h"
#include "debugger/InputGyroscopeInformationWindow.h"
#include "debugger/InputLocationInformationWindow.h"
#include "debugger/InputSummaryInformationWindow.h"
#include "debugger/InputTouchInformationWindow.h"
#include "debugger/OperationsWindow.h"
#include "debugger/PathInformationWindow.h"
#include "debugger/ProfilerInformationWindow.h"
#include "debugger/QualityInformationWindow.h"
#include "debugger/ReferencePoolInformationWindow.h"
#include "debugger/ReportExtensionGameCustom.h"
#include "debugger/ReporterWindow.h"
#include "debugger/RuntimeMemoryInformationWindow.h"
#include "debugger/RuntimeMemorySummaryWindow.h"
#include "debugger/SceneInformationWindow.h"
#include "debugger/ScreenInformationWindow.h"
#include "debugger/SettingsWindow.h"
#include "debugger/SystemInformationWindow.h"
#include "debugger/TimeInformationWindow.h"
#include "debugger/WebPlayerInformationWindow.h"
#include "framework/GlobalData.h"
#include "framework/Utility.h"
#include "platform/Color32.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/gui/Gui.h"

QUELLMOOR_COMPONENT("debugger.DebuggerSystem", debugger::DebuggerSystem, platform::Behaviour)

namespace debugger {

namespace gui = platform::gui;
using CommonGameModule::Debugger::ReferencePoolInformationWindow;
using CommonGameModule::Debugger::ReporterWindow;
using platform::LoadedObjectKind;

namespace {

// Two lowercase digits with a leading zero: 10 gives 0a and 255 gives ff. The third char of the
// buffer holds the terminator.
std::string Hex(std::uint8_t byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02x", byte);
    return text;
}

// The memory pages under "Profiler/Memory", after the summary: tab, kind, and the kind's name in its texts.
struct MemoryPage {
    // The last part of the window's path. A '/' inside it would open a further group, and a
    // repeated tab, or 总览, which the summary has taken, would make the registration throw.
    const char* tab;
    LoadedObjectKind kind;
    const char* kindName;
};
constexpr MemoryPage kMemoryPages[] = {
    {"All", LoadedObjectKind::All, "Object"},
    {"贴图", LoadedObjectKind::Texture, "Texture"},
    {"Mesh", LoadedObjectKind::Mesh, "Mesh"},
    {"材质", LoadedObjectKind::Material, "Material"},
    {"Shader", LoadedObjectKind::Shader, "Shader"},
    {"动画", LoadedObjectKind::AnimationClip, "AnimationClip"},
    {"音频", LoadedObjectKind::AudioClip, "AudioClip"},
    {"Font", LoadedObjectKind::Font, "Font"},
    {"Text", LoadedObjectKind::TextAsset, "TextAsset"},
    {"序列化", LoadedObjectKind::ScriptableObject, "ScriptableObject"},
};

// The rectangle moved, and shrunk where it must be, to lie within the screen as the GUI's scale makes it: a
// stored rectangle or a larger scale may not fit the screen any more.
platform::Rect OnScreen(platform::Rect rect, float scale) {
    // Pixels become GUI units here: a screen 1080 wide at scale 1.5 is 720 units wide.
    const float width = static_cast<float>(platform::Screen::width()) / scale;
    const float height = static_cast<float>(platform::Screen::height()) / scale;
    // Shrinking has to come before moving: it keeps width - rect.width at 0 or more, and
    // std::clamp needs a lower bound that is not above the upper one. In 720 units, a rectangle
    // 640 wide stored at x = 200 moves to x = 80.
    rect.width = std::min(rect.width, width);
    rect.height = std::min(rect.height, height);
    rect.x = std::clamp(rect.x, 0.0f, width - rect.width);
    rect.y = std::clamp(rect.y, 0.0f, height - rect.height);
    return rect;
}

}  // namespace

// The drag area is as wide as a float allows, so a window can be grabbed along its whole width;
// each draw sets the height it needs. The console window is made here, ahead of the tree, so
// ConsoleWindow() can be used from construction on.
DebuggerSystem::DebuggerSystem()
    : m_DragRect{0.0f, 0.0f, std::numeric_limits<float>::max(), 30.0f},
      m_ConsoleWindow(std::make_shared<ReporterWindow>()) {}

DebuggerSystem::~DebuggerSystem() = default;

// The first component becomes the host; a later one destroys its own object. That later one keeps
// m_Initialized false, which makes its Start return before it builds a second tree.
void DebuggerSystem::Awake() {
    // A repeated call has to stop here: created is already true by then, so the live host would
    // take itself for a duplicate and destroy its object.
    if (m_Initialized) return;
    if (created) {
        platform::Log::Warning("场景里面有多个日志系统，删除后创建的一个");
        platform::Destroy(&gameObject());
        return;
    }
    created = true;
    instance_ = this;
    DebuggerHostLink::SetLive(this);
    m_Initialized = true;
    gameObject().DontDestroyOnLoad();
}

void DebuggerSystem::OnDestroy() {
    // A duplicate that is being destroyed must not clear what the live host has set.
    if (instance_.get() != this) return;
    // The host lives as long as the game; one that goes with its world lets a later world make its own.
    instance_.Reset();
    created = false;
    if (DebuggerHostLink::Live() == this) DebuggerHostLink::SetLive(nullptr);
}

void DebuggerSystem::Start() {
    if (!m_Initialized) return;
    m_DebuggerManager = std::make_unique<DebuggerManager>();
    // In a release build the manager is kept but switched off, so Manager() still returns one. No
    // frame counter is made, and CurrentFps gives 0.
    if (framework::GlobalData::IsReleaseVersion()) {
        m_DebuggerManager->SetActiveWindow(false);
        gameObject().SetActive(false);
        return;
    }
    m_DebuggerManager->SetActiveWindow(true);
    m_FpsCounter = std::make_unique<FpsCounter>(0.5f);
    // With the default scale this makes the GUI 720 units wide on every screen: 1080 pixels give
    // 1.5, and 1080 / 1.5 = 720. Multiplying keeps a scale that was set before the first frame as
    // a factor.
    m_WindowScale *= static_cast<float>(platform::Screen::width()) / 720.0f;
    RegisterBuiltInWindows();
}

// Registration order is tab order at each level. The first path that runs through a group creates
// it, so the root gets 游戏日志, Information, Profiler and Other. A repeated path would throw.
void DebuggerSystem::RegisterBuiltInWindows() {
    m_ConsoleWindow->SetGameCustomPanel([](bool isUse) { ReportExtensionGameCustom::I().isUse = isUse; });
    // The host and the tree share this one window; OnGUI goes on calling it through
    // m_ConsoleWindow even when its path has been unregistered.
    RegisterDebuggerWindow("游戏日志", m_ConsoleWindow, {});
    RegisterDebuggerWindow("Information/System", std::make_shared<SystemInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Environment", std::make_shared<EnvironmentInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Screen", std::make_shared<ScreenInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Graphics", std::make_shared<GraphicsInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Input/Summary", std::make_shared<InputSummaryInformationWindow>(),
                           {});
    RegisterDebuggerWindow("Information/Input/Touch", std::make_shared<InputTouchInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Input/Location", std::make_shared<InputLocationInformationWindow>(),
                           {});
    RegisterDebuggerWindow("Information/Input/Acceleration",
                           std::make_shared<InputAccelerationInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Input/Gyroscope", std::make_shared<InputGyroscopeInformationWindow>(),
                           {});
    RegisterDebuggerWindow("Information/Input/Compass", std::make_shared<InputCompassInformationWindow>(),
                           {});
    RegisterDebuggerWindow("Information/Other/Scene", std::make_shared<SceneInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Other/Path", std::make_shared<PathInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Other/Time", std::make_shared<TimeInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Other/Quality", std::make_shared<QualityInformationWindow>(), {});
    RegisterDebuggerWindow("Information/Other/Web Player", std::make_shared<WebPlayerInformationWindow>(),
                           {});
    RegisterDebuggerWindow("Profiler/Summary", std::make_shared<ProfilerInformationWindow>(), {});
    RegisterDebuggerWindow("Profiler/Memory/总览", std::make_shared<RuntimeMemorySummaryWindow>(), {});
    // The summary's path has already created the Memory group, so these tabs follow 总览 in the
    // table's order.
    for (const MemoryPage& page : kMemoryPages)
        RegisterDebuggerWindow(std::string("Profiler/Memory/") + page.tab,
                               std::make_shared<RuntimeMemoryInformationWindow>(page.kind, page.kindName),
                               {});
    // The pools' counters get a tab of their own, beside the memory pages, so that testers can read them.
    RegisterDebuggerWindow("Profiler/Reference Pool", std::make_shared<ReferencePoolInformationWindow>(), {});
    RegisterDebuggerWindow("Other/Settings", std::make_shared<SettingsWindow>(), {});
    RegisterDebuggerWindow("Other/Operations", std::make_shared<OperationsWindow>(), {});
}

void DebuggerSystem::Update() {
    if (!ActiveWindow()) return;
    // Unscaled time keeps the measured rate independent of the game's time scale. The counter
    // ignores its first argument, while the manager gets both times.
    const float realElapse = platform::Time::unscaledDeltaTime();
    m_FpsCounter->Update(realElapse, realElapse);
    m_DebuggerManager->Update(platform::Time::deltaTime(), realElapse);
}

// Also false before Start, when there is no manager yet. The callers rely on this to use
// m_DebuggerManager without a null test of their own.
bool DebuggerSystem::ActiveWindow() const {
    return m_DebuggerManager && m_DebuggerManager->ActiveWindow();
}

// Before Start there is no manager to switch: the call has no effect, and Start then sets its own
// value.
void DebuggerSystem::SetActiveWindow(bool active) {
    if (m_DebuggerManager) m_DebuggerManager->SetActiveWindow(active);
}

void DebuggerSystem::RegisterDebuggerWindow(const std::string& path,
                                            std::shared_ptr<IDebuggerWindow> debuggerWindow,
                                            const std::vector<std::any>& args) {
    // While the debugger is off, the host lets go of the window without calling its Initialize.
    if (ActiveWindow()) m_DebuggerManager->RegisterDebuggerWindow(path, std::move(debuggerWindow), args);
}

bool DebuggerSystem::UnregisterDebuggerWindow(const std::string& path) {
    return ActiveWindow() && m_DebuggerManager->UnregisterDebuggerWindow(path);
}

bool DebuggerSystem::SelectDebuggerWindow(const std::string& path) {
    return ActiveWindow() && m_DebuggerManager->SelectDebuggerWindow(path);
}

std::shared_ptr<IDebuggerWindow> DebuggerSystem::GetDebuggerWindow(const std::string& path) const {
    return ActiveWindow() ? m_DebuggerManager->GetDebuggerWindow(path) : nullptr;
}

void DebuggerSystem::GetRecentLogs(std::vector<LogNode>&) const {}

void DebuggerSystem::GetRecentLogs(std::vector<LogNode>&, int) const {}

void DebuggerSystem::ResetLayout() {
    m_IconRect = DefaultIconRect;
    m_WindowRect = DefaultWindowRect;
    m_WindowScale = DefaultWindowScale;
}

std::string DebuggerSystem::FpsText() const {
    const platform::Color32 white{255, 255, 255, 255};
    // The four bytes, alpha last, form the colour tag's digits, ffffffff for white. A rate of
    // 59.942 is shown as 59.94.
    return framework::Utility::Text::Format("<color=#{0}{1}{2}{3}><b>FPS: {4:F2}</b></color>", Hex(white.r),
                                            Hex(white.g), Hex(white.b), Hex(white.a), CurrentFps());
}

void DebuggerSystem::OnGUI() {
    if (!ActiveWindow()) return;
    // The GUI has one scale for all its drawing, taken up from the next frame on: the debugger's scale is
    // set at every draw rather than around it.
    gui::SetScale(m_WindowScale);
    // OnScreen divides by the scale, so at 0 or less both rectangles are left as they are.
    if (m_WindowScale > 0.0f) {
        m_IconRect = OnScreen(m_IconRect, m_WindowScale);
        m_WindowRect = OnScreen(m_WindowRect, m_WindowScale);
    }
    // Comes after the fitting, so the console window gets the rectangle that this draw starts
    // from.
    m_ConsoleWindow->SetHostWindow(m_WindowRect);
    if (m_ShowFullWindow)
        DrawFullWindow();
    else
        DrawIconWindow();
}

void DebuggerSystem::DrawIconWindow() {
    // The rectangle that gui::Window returns replaces the stored one, and the next draw starts
    // from it.
    m_IconRect = gui::Window(
        0, m_IconRect,
        [this](int) {
            // At the default height of 100 the top 30 units drag the window, and the button begins
            // right below them, at (10, 30) with a size of 80 by 60. Its position follows the
            // current rectangle, its size the default one.
            m_DragRect.height = m_IconRect.height * 0.3f;
            gui::DragWindow(m_DragRect);
            gui::Space(5.0f);
            const std::string label = FpsText();
            FpsBtnRect = {m_IconRect.height * 0.1f, m_IconRect.height * 0.3f, DefaultIconRect.width * 0.8f,
                          DefaultIconRect.height * 0.6f};
            // OnGUI has already picked the icon for this draw, so the full window first appears on
            // the next one.
            if (gui::Button(FpsBtnRect, label)) m_ShowFullWindow = true;
        },
        "<b>帧率</b>");
}

void DebuggerSystem::DrawFullWindow() {
    m_WindowRect = gui::Window(
        0, m_WindowRect,
        [this](int) {
            // The icon uses the same m_DragRect, so each of the two views has to set its height
            // before the drag call.
            m_DragRect.height = 50.0f;
            gui::DragWindow(m_DragRect);
            gui::Space(30.0f);
            DrawDebuggerWindowGroup(m_DebuggerManager->DebuggerWindowRoot(), true);
        },
        "<b>游戏日志系统</b>");
}

// Draws one row of tabs and calls itself when the selected window is a group, so the rows follow
// each other from the root downwards. A change of tab is turned into OnLeave and OnEnter calls
// here.
void DebuggerSystem::DrawDebuggerWindowGroup(IDebuggerWindowGroup& group, bool isRoot) {
    gui::Space(10.0f);
    // A group whose selected window was unregistered shows its first window rather than no tab at all.
    if (!group.SelectedWindow() && group.DebuggerWindowCount() > 0) {
        group.SetSelectedIndex(0);
        group.SelectedWindow()->OnEnter();
    }
    std::vector<std::string> names;
    for (const std::string& name : group.GetDebuggerWindowNames()) names.push_back("<b>" + name + "</b>");
    // Added last, the close tab gets the index DebuggerWindowCount(): with root windows 0 to 3 it
    // is 4. The other names have to match the children one for one, because the chosen index is
    // used for both.
    if (isRoot) names.push_back("<b>关闭</b>");
    const int chosen = gui::Toolbar(group.SelectedIndex(), names,
                                    {.height = static_cast<float>(m_ElementHeight),
                                     .maxWidth = static_cast<float>(platform::Screen::width())});
    if (chosen >= group.DebuggerWindowCount()) {
        // Only the root has the close tab; an emptied inner group has nothing to show.
        if (isRoot) m_ShowFullWindow = false;
        return;
    }
    if (!group.SelectedWindow()) return;
    // On the first draw the chosen tab usually equals the selected index, so without IsFirstOpen
    // the window shown first would get no OnEnter. The root is drawn first and uses the flag up;
    // its selected group passes the call on to its own selection.
    if (chosen != group.SelectedIndex() || IsFirstOpen) {
        group.SelectedWindow()->OnLeave();
        // Has to stand between the two calls, as both go through SelectedWindow: set earlier, the
        // index would make the new window leave instead of the old one.
        group.SetSelectedIndex(chosen);
        group.SelectedWindow()->OnEnter();
        IsFirstOpen = false;
    }
    // Holding a reference keeps the window alive to the end of its drawing, even if something
    // drawn in it unregisters it.
    std::shared_ptr<IDebuggerWindow> selected = group.SelectedWindow();
    if (auto* subgroup = dynamic_cast<IDebuggerWindowGroup*>(selected.get()))
        DrawDebuggerWindowGroup(*subgroup, false);
    selected->OnDraw();
}

}  // namespace debugger
