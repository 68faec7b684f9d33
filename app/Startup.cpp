#include "app/Startup.h"

#include "app/GameLoop.h"
#include "framework/APPInfo.h"
#include "framework/AppBuildVersion.h"
#include "framework/BootFailure.h"
#include "framework/EngineFolders.h"
#include "framework/GameConst.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameFrameworkLoad.h"
#include "platform/Application.h"
#include "platform/SceneManager.h"
#include "platform/assets/Resources.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/SortingLayer.h"
#include "resources/ServerConst.h"

namespace app {

void Startup::Run(GameLoop& loop) {
    using platform::Application;
    framework::EngineFolders::Set(
        {Application::dataPath(), Application::persistentDataPath(), Application::streamingAssetsPath()});
    const std::string settings = Application::dataPath() + "/content/settings/";
    framework::GameConst::Load(settings + "GameConst.json");
    resources::ServerConst::Load(settings + "ServerConst.json");
    platform::SortingLayer::Load(settings + "SortingLayers.json");
    platform::PhysicsLayers::Load(settings + "PhysicsLayers.json");
    // The engine's built-in resources (the framework's own windows, fonts, materials) are there from the
    // start.
    platform::Resources::Mount(Application::streamingAssetsPath());
    if (!loop.windowed())
        framework::BootFailure::reported += [&loop](const std::string&) { loop.EndWith(kBootFailed); };
    framework::APPInfo::InitializeApp();
    framework::AppBuildVersion::ShowAppBuildVersion();
    framework::GameFrameworkLoad::RegisterBootScene();
    platform::SceneManager::LoadScene(framework::GameFrameworkLoad::kSceneName);
    // The modules stop before the process's statics go, so that nothing they still hold (a timer's sound
    // fade, a listener) reaches a dispatcher that is already gone.
    loop.SetTeardown([] { framework::GameFrameEntry::Shutdown(); });
}

}  // namespace app
