/*
 * Calls go through OnInit until a viewer is found; from then on one component on its object draws
 * the buttons, while the tables, the typed text and the viewer reference are static. Registration
 * fills a list in button order and a callback index into it, and both are filled and emptied
 * together. The exit-game message empties them but keeps the panel, whereas OnDestroy undoes the
 * whole set-up.
 */
#include "debugger/ReportExtensionGameCustom.h"

#include <algorithm>

#include "debugger/DebuggerSystem.h"
#include "debugger/ReporterWindow.h"
#include "framework/GlobalEventType.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;

namespace {

constexpr const char* kViewerObject = "Reporter";

}  // namespace

// Ask for the panel anew at each use: the detached one is destroyed as soon as OnInit finds a
// viewer.
ReportExtensionGameCustom& ReportExtensionGameCustom::I() {
    if (!instance) OnInit();
    return instance ? *instance : *detached;
}

void ReportExtensionGameCustom::OnInit() {
    platform::SceneObject* object = platform::SceneObject::Find(kViewerObject);
    // A host switched off (a release build) is no viewer.
    if (object && !object->activeInHierarchy()) object = nullptr;
    reporter = object ? object->GetComponent<DebuggerSystem>() : nullptr;
    if (!reporter) {
        // Looked for again on the next use, so that a viewer made later is still found.
        if (!detached) detached = std::make_unique<ReportExtensionGameCustom>();
        return;
    }
    isInit = true;
    GameCustomDatas.clear();
    GameCustomDatasAc.clear();
    instance = object->AddComponent<ReportExtensionGameCustom>();
    detached.reset();
    framework::MsgDispatcher::AddEventListener(framework::GlobalEventType::ExitGame,
                                               &ReportExtensionGameCustom::OnExitGame);
}

// A function is identified by its callback, not its label: the same callback under a second name
// is refused with an error, while two callbacks may share one name.
void ReportExtensionGameCustom::AddFunction(const std::string& functionName, Callback functionCallBack) {
    if (!instance) OnInit();
    if (!instance) return;
    if (Find(functionCallBack)) {
        platform::Log::Error("当前已经注册过 " + functionName);
        return;
    }
    // Copies the callback, so the move below must come second. The index keeps a position rather
    // than a pointer, because growth of the vector moves its entries.
    GameCustomDatas.push_back({functionName, functionCallBack});
    GameCustomDatasAc.emplace_back(std::move(functionCallBack), GameCustomDatas.size() - 1);
}

void ReportExtensionGameCustom::SetFunName(const Callback& func, const std::string& name) {
    if (ReportExtensionGameCustomData* data = Find(func)) data->functionName = name;
}

// The pointer holds only until the next AddFunction or RemoveAll.
ReportExtensionGameCustomData* ReportExtensionGameCustom::Find(const Callback& callback) {
    auto it = std::find_if(GameCustomDatasAc.begin(), GameCustomDatasAc.end(),
                           [&](const auto& entry) { return entry.first == callback; });
    return it == GameCustomDatasAc.end() ? nullptr : &GameCustomDatas[it->second];
}

void ReportExtensionGameCustom::RemoveAll() {
    if (!isInit) return;
    GameCustomDatas.clear();
    GameCustomDatasAc.clear();
}

void ReportExtensionGameCustom::OnExitGame(const framework::MsgArgs&) {
    RemoveAll();
}

glm::vec2 ReportExtensionGameCustom::size() {
    return reporter ? reporter->ConsoleWindow().size : glm::vec2(0.0f);
}

void ReportExtensionGameCustom::OnGUI() {
    if (!reporter) return;
    if (!reporter->ConsoleWindow().show) {
        // The window stops reporting its view once hidden, so the flag is cleared here instead of
        // keeping the last selection.
        isUse = false;
        return;
    }
    if (!isUse) return;
    const glm::vec2 unit = size();
    gui::BeginArea({0.0f, unit.y * 2.0f, gui::screenWidth(), gui::screenHeight()});
    DrawFunctions();
    gui::EndArea();
}

void ReportExtensionGameCustom::DrawFunctions() {
    const glm::vec2 unit = size();
    gui::Space(unit.x);
    gui::Label("输入对应的数值 多数据用空格分开");
    text = gui::TextField(text);
    gui::Space(unit.x);
    gui::Label("选择测试功能");
    gui::Space(unit.x);
    scrollPosition = gui::BeginScrollView(scrollPosition);
    // A function may register others or end the game while it runs: walk a copy.
    const std::vector<ReportExtensionGameCustomData> functions = GameCustomDatas;
    for (const ReportExtensionGameCustomData& function : functions) {
        // A function without a callback still gets its button, but a press does nothing.
        if (gui::Button(function.functionName) && function.functionCallBack) function.functionCallBack(text);
        gui::Space(20.0f);
    }
    gui::EndScrollView();
}

void ReportExtensionGameCustom::OnDestroy() {
    // The end of another panel must not tear down the static state of the current one.
    if (instance.get() != this) return;
    framework::MsgDispatcher::RemoveEventListener(framework::GlobalEventType::ExitGame,
                                                  &ReportExtensionGameCustom::OnExitGame);
    isUse = false;
    // Must run before isInit is cleared, since RemoveAll does nothing without that flag.
    RemoveAll();
    // A panel gone with its viewer's world lets the next use set up again.
    instance.Reset();
    reporter.Reset();
    isInit = false;
}

}  // namespace debugger
