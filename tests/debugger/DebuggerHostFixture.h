#pragma once

#include <string>
#include <vector>

#include "debugger/DebuggerSystem.h"
#include "debugger/IDebuggerWindow.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "platform/SceneObject.h"
#include "platform/android/Device.h"
#include "sdk/SDKToolManager.h"
#include "tests/debugger/ReporterFixture.h"
#include "tests/platform/gui/GuiFixture.h"

namespace debuggertest {

// A window that writes down what the host calls on it.
class RecordingWindow : public debugger::IDebuggerWindow {
public:
    void Initialize(const std::vector<std::any>&) override { calls.push_back("Initialize"); }
    void Shutdown() override { calls.push_back("Shutdown"); }
    void OnEnter() override { calls.push_back("OnEnter"); }
    void OnLeave() override { calls.push_back("OnLeave"); }
    void OnUpdate(float, float) override { ++updates; }
    void OnDraw() override { ++draws; }
    std::vector<std::string> calls;
    int updates = 0;
    int draws = 0;
};

// A headless GUI world over an empty preference store, on a phone that says it is a debug build, where
// the debugger host is made on the scene object "Reporter" as the boot scene makes it.
class DebuggerHostFixture : public reportertest::ReporterFixture<guitest::GuiFixture> {
protected:
    void SetUp() override {
        ReporterFixture::SetUp();
        framework::MsgDispatcher::ClearEvent();
        DebugBuild(true);
    }
    void TearDown() override {
        framework::MsgDispatcher::SendMessage(framework::GlobalEventType::ExitGame);
        framework::MsgDispatcher::ClearEvent();
        platform::android::Device::Get().Reset();
        ReporterFixture::TearDown();
    }
    static void DebugBuild(bool debug) {
        platform::android::Device::Get().SetAnswer("isDebugVersion", debug);
        platform::SceneObject::Create("VexoSDKManager")->AddComponent<sdk::SDKToolManager>();
    }
    // The host, after the frame in which it starts.
    debugger::DebuggerSystem& MakeHost() {
        host = platform::SceneObject::Create("Reporter")->AddComponent<debugger::DebuggerSystem>();
        Frame();
        return *host;
    }
    void Click(glm::vec2 at) {
        Press(at);
        Release();
    }
    // The frame-rate button of the icon at its default place.
    void ClickIcon() { Click({60.0f, 70.0f}); }

    platform::Ref<debugger::DebuggerSystem> host;
};

}  // namespace debuggertest
