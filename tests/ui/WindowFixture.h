#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "tests/resources/PackageFixture.h"
#include "ui/BaseUI.h"
#include "ui/UIModule.h"

namespace ui_testing {

// A UI root with every layer node and the loading overlay, as a template tree.
std::string UIRootTemplate();
// A window template: a rectangle with an outlet list naming its child "Title".
std::string WindowTemplate(const std::string& name);

// A headless game with the canvas tagged "GFUICanvas" (and its camera), the resources module and the UI
// module running over packages the test adds.
class WindowTest : public resources_testing::PackageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The template of a resource path ("UI/windows/AlphaUI"), in its own package.
    void AddTemplate(const std::string& resourcePath, const std::string& json);
    // Registers the modules, builds the canvas and initialises the UI module; false when the root never came.
    bool StartUI();

    static ui::UIModule& UI() { return framework::GameFrameEntry::GetModule<ui::UIModule>(); }
    bool Loaded(const ui::BaseUI& window) {
        return RunUntil([&] { return static_cast<bool>(window.sceneObject); });
    }
    bool Loaded(const std::shared_ptr<ui::BaseUI>& window) { return window && Loaded(*window); }

    platform::SceneObject* canvasObject = nullptr;
    // The canvas scaler's width-or-height weight.
    float canvasMatch = 0.0f;
};

}  // namespace ui_testing
