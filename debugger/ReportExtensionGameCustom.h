#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/Ref.h"

namespace debugger {

class DebuggerSystem;

// One test function of the GM panel: its button label and what it runs with the typed text.
struct ReportExtensionGameCustomData {
    std::string functionName;
    platform::Delegate<void(const std::string&)> functionCallBack;
};

// The GM test panel of the log viewer: test functions the game registers, each run by its button with the
// text typed into the panel's field. The panel lives on the scene object "Reporter", which carries the log
// viewer (the debugger host with its game-log window), and draws over the screen while the viewer shows
// with the GM view selected. Without that viewer no panel draws and registrations are dropped.
class ReportExtensionGameCustom : public platform::Behaviour {
public:
    using Callback = platform::Delegate<void(const std::string&)>;

    // The panel, set up on first use.
    static ReportExtensionGameCustom& I();
    // Looks for the viewer; with one, adds the panel to its object and makes the function tables.
    static void OnInit();
    // Appends a function; dropped when there is no viewer.
    static void AddFunction(const std::string& functionName, Callback functionCallBack);
    // Relabels the function of that callback; nothing when it is not registered.
    static void SetFunName(const Callback& func, const std::string& name);
    // Empties the function tables.
    static void RemoveAll();
    static void OnExitGame(const framework::MsgArgs& args);
    // The viewer's layout unit.
    static glm::vec2 size();

    static bool hasViewer() { return static_cast<bool>(reporter); }
    static const std::string& Text() { return text; }
    static const std::vector<ReportExtensionGameCustomData>& Functions() { return GameCustomDatas; }

    void OnGUI() override;
    void OnDestroy() override;

    // The GM view is selected; the log viewer window sets it at every draw.
    bool isUse = false;

private:
    static ReportExtensionGameCustomData* Find(const Callback& callback);
    void DrawFunctions();

    static inline platform::Ref<ReportExtensionGameCustom> instance;
    // The panel that answers I while no viewer exists: it is on no scene object, so it never draws.
    static inline std::unique_ptr<ReportExtensionGameCustom> detached;
    static inline platform::Ref<DebuggerSystem> reporter;
    static inline bool isInit = false;
    static inline std::string text = "1";
    static inline std::vector<ReportExtensionGameCustomData> GameCustomDatas;
    // The same entries by callback: delegates compare but do not hash, so a list of pairs serves as the map.
    static inline std::vector<std::pair<Callback, std::size_t>> GameCustomDatasAc;

    glm::vec2 scrollPosition{0.0f};
};

}  // namespace debugger
