#pragma once

#include <memory>
#include <string>

#include "debugger/ReporterWindow.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace reportertest {

using CommonGameModule::Debugger::_LogType;
using CommonGameModule::Debugger::ReporterWindow;

// A log viewer set up over a fresh persistent folder and an empty preference store. Base is the world
// fixture the test needs (a plain headless world, or one that draws the GUI).
template <class Base>
class ReporterFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        platform::PlayerPrefs::Unload();
        platform::Application::SetPersistentDataPath(folder.path().string());
    }
    void TearDown() override {
        window.reset();
        platform::PlayerPrefs::Unload();
        platform::Application::SetPersistentDataPath("");
        Base::TearDown();
    }

    // A window made and set up now, so that it reads the preferences stored so far.
    ReporterWindow& MakeWindow() {
        window = std::make_unique<ReporterWindow>();
        window->Initialize({});
        return *window;
    }
    // The frame step of the log tab.
    void Update() { window->OnUpdate(1.0f / 60.0f, 1.0f / 60.0f); }

    testing_support::TempFolder folder;
    std::unique_ptr<ReporterWindow> window;
};

}  // namespace reportertest
