/*
 * Builds the small world that the window tests run in. JSON templates for the UI root and the
 * windows are written into packages, then StartUI() starts the resource manager, creates the
 * canvas and camera, and initialises the resources and UI modules in that order. Tests add their
 * templates and set canvasMatch before calling StartUI(), which runs the game until the UI module
 * reports itself ready.
 */
#include "tests/ui/WindowFixture.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "framework/MsgDispatcher.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIScreen.h"
#include "resources/ResourcesModule.h"

namespace ui_testing {

using nlohmann::json;

namespace {

// A rectangle stretched over its parent.
json Rect(const std::string& name, json components = json::array(), json children = json::array()) {
    // Anchors on opposite corners with a zero size delta make the rectangle exactly as large as
    // its parent, whatever the screen size.
    const json stretch = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    return {{"name", name},
            {"transform", {{"type", "Platform.RectTransform"}, {"fields", stretch}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

}  // namespace

std::string UIRootTemplate() {
    json nodes = json::array();
    for (const char* node : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage"})
        nodes.push_back(Rect(node));
    nodes.push_back(Rect("Loading"));
    return Rect("UIRoot", json::array(), nodes).dump();
}

std::string WindowTemplate(const std::string& name) {
    // The outlet row refers to its object by path below the window, so "Title" must match the name
    // of the child added at the end.
    const json outlet = {
        {"type", "ui.UIOutlet"},
        {"fields", {{"OutletInfos", json::array({{{"Name", "title"}, {"Object", "Title"}}})}}}};
    const json image = {{"type", "Platform.Image"}, {"fields", {{"color", {0.2, 0.4, 0.8, 1.0}}}}};
    return Rect(name, json::array({outlet, image}), json::array({Rect("Title")})).dump();
}

void WindowTest::SetUp() {
    PackageTest::SetUp();
    platform::UIScreen::SetSize({720, 1280});
    AddTemplate("UI/UIRoot", UIRootTemplate());
}

void WindowTest::TearDown() {
    PackageTest::TearDown();
    // The screen size is static and a test may have changed it, as the portrait tests do, so it is
    // put back for whatever runs next.
    platform::UIScreen::SetSize({720, 1280});
}

void WindowTest::AddTemplate(const std::string& resourcePath, const std::string& json) {
    std::string package = resourcePath + ".template";
    // Package names are lower case while asset names keep their case: "UI/windows/AlphaUI" is
    // packed as "ui/windows/alphaui.template.engine3d" and holds the asset "AlphaUI". The lambda
    // takes an unsigned char because tolower() is undefined for negative values.
    std::transform(package.begin(), package.end(), package.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    platform::PackageWriter writer(package + ".engine3d");
    // Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // asset name.
    const std::string asset = resourcePath.substr(resourcePath.rfind('/') + 1);
    writer.AddAsset(asset, platform::AssetType::Template, asset + ".template", json);
    AddPackage(writer);
}

bool WindowTest::StartUI() {
    AddManifest({});
    StartManager();
    canvasObject =
        platform::SceneObject::Create("Canvas", nullptr, std::make_unique<platform::RectTransform>());
    canvasObject->SetTag(ui::UIModule::kCanvasTag);
    canvasObject->AddComponent<platform::Canvas>();
    // Reads the weight at this moment; a test that changes canvasMatch later has no effect on the
    // scaler.
    canvasObject->AddComponent<platform::CanvasScaler>()->SetMatchWidthOrHeight(canvasMatch);
    // An orthographic camera over the screen, as the boot scene's: a point of the overlay canvas is the
    // screen pixel the camera sees it at.
    auto* camera = platform::SceneObject::Create("UICamera");
    camera->transform().SetPosition({360, 640, -100});
    auto* lens = camera->AddComponent<platform::Camera>();
    lens->SetOrthographic(true);
    // Half of the 1280 pixel height; with the camera at y 640 the view spans 0 to 1280.
    lens->SetOrthographicSize(640);
    lens->SetClearFlags(platform::CameraClearFlags::Depth);
    camera->transform().SetParent(&canvasObject->transform(), true);
    framework::GameFrameEntry::Initialize(framework::GameFrameEntry::GetModule<resources::ResourcesModule>(),
                                          {});
    framework::GameFrameEntry::Initialize(UI(), {});
    framework::GameFrameEntry::Start();
    return RunUntil([] { return UI().IsInited; });
}

}  // namespace ui_testing
