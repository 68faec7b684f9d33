#include "debugger/DebugCostomControl.h"

#include <algorithm>

#include "debugger/DebuggerHostLink.h"
#include "framework/GlobalData.h"
#include "framework/GlobalEventType.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;

namespace {

constexpr const char* kPath = "GM";

}  // namespace

void DebugCostomControl::AddFunction(const std::string& functionName, Callback functionCallBack,
                                     const std::string& methodName) {
    if (framework::GlobalData::IsReleaseVersion() || !DebuggerHostLink::Live()) return;
    if (!isInit) Init();
    if (Find(functionCallBack)) {
        platform::Log::Error("当前已经注册过 " + methodName);
        return;
    }
    GameCustomDatas.push_back({functionName, functionCallBack, methodName});
    GameCustomDatasAc.emplace_back(std::move(functionCallBack), GameCustomDatas.size() - 1);
}

void DebugCostomControl::SetFunName(const Callback& func, const std::string& name) {
    if (DebugCostomControlData* data = Find(func)) data->functionName = name;
}

std::shared_ptr<DebugCostomControl> DebugCostomControl::I() {
    if (!isInit) Init();
    return instance;
}

DebugCostomControlData* DebugCostomControl::Find(const Callback& callback) {
    auto it = std::find_if(GameCustomDatasAc.begin(), GameCustomDatasAc.end(),
                           [&](const auto& entry) { return entry.first == callback; });
    return it == GameCustomDatasAc.end() ? nullptr : &GameCustomDatas[it->second];
}

void DebugCostomControl::Init() {
    GameCustomDatas.clear();
    GameCustomDatasAc.clear();
    instance = std::make_shared<DebugCostomControl>();
    framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::ExitGame,
                                               &DebugCostomControl::OnExitGame);
    if (DebuggerHostLink* host = DebuggerHostLink::Live()) host->RegisterDebuggerWindow(kPath, instance, {});
    isInit = true;
}

void DebugCostomControl::OnExitGame(const framework::MsgArgs&) {
    if (!isInit) return;
    GameCustomDatas.clear();
    GameCustomDatasAc.clear();
    framework::MsgDispatcher::RemoveEventListener(framework::GlobalEventType::ExitGame,
                                                  &DebugCostomControl::OnExitGame);
    if (DebuggerHostLink* host = DebuggerHostLink::Live()) host->UnregisterDebuggerWindow(kPath);
    instance.reset();
    isInit = false;
}

void DebugCostomControl::OnDrawScrollableWindow() {
    if (!isInit) return;
    if (GameCustomDatas.empty()) {
        gui::Space(static_cast<float>(platform::Screen::height() / 2));
        gui::Label("没有注册任何测试功能");
        return;
    }
    gui::Label("输入对应的数值 多数据用空格分开");
    text = gui::TextField(text);
    gui::Label("选择测试功能");
    scrollPosition = gui::BeginScrollView(scrollPosition);
    // A command may register or exit while it runs: walk a copy.
    const std::vector<DebugCostomControlData> commands = GameCustomDatas;
    for (const DebugCostomControlData& command : commands) {
        if (gui::Button(command.functionName)) command.functionCallBack(text);
        gui::Space(5.0f);
    }
    gui::EndScrollView();
}

}  // namespace debugger
