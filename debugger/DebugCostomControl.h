#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "debugger/ScrollableDebuggerWindowBase.h"
#include "framework/MsgDispatcher.h"
#include "platform/Delegate.h"

namespace debugger {

// One tester command: its button label and what it runs with the typed text.
struct DebugCostomControlData {
    std::string functionName;
    platform::Delegate<void(const std::string&)> functionCallBack;
    // The callback's method, named in the log when it is registered again.
    std::string methodName;
};

// The debugger's "GM" page: game code registers named commands, the tester types one text and presses a
// command's button to run it with that text. The page registers itself at "GM" with the first command and
// goes away when the game exits; outside a live, non-release debugger registering does nothing.
class DebugCostomControl : public ScrollableDebuggerWindowBase {
public:
    using Callback = platform::Delegate<void(const std::string&)>;

    // Registers a command. A callback already registered (the same method on the same object, or the same
    // callable) is refused with an error log line naming methodName.
    static void AddFunction(const std::string& functionName, Callback functionCallBack,
                            const std::string& methodName = {});
    // Relabels a registered command; nothing when the callback is not registered.
    static void SetFunName(const Callback& func, const std::string& name);
    // The page, made and registered when there is none.
    static std::shared_ptr<DebugCostomControl> I();

    static bool isInitialized() { return isInit; }
    static const std::string& Text() { return text; }
    static const std::vector<DebugCostomControlData>& Commands() { return GameCustomDatas; }

protected:
    void OnDrawScrollableWindow() override;

private:
    static void Init();
    static void OnExitGame(const framework::MsgArgs& args);
    static DebugCostomControlData* Find(const Callback& callback);

    static inline std::shared_ptr<DebugCostomControl> instance;
    static inline bool isInit = false;
    static inline std::string text = "1";
    static inline std::vector<DebugCostomControlData> GameCustomDatas;
    // The same commands by callback: delegates compare but do not hash, so a list of pairs serves as the map.
    static inline std::vector<std::pair<Callback, std::size_t>> GameCustomDatasAc;

    glm::vec2 scrollPosition{0.0f};
};

}  // namespace debugger
