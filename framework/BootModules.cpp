#include "framework/BootModules.h"

#include "framework/BootFailure.h"
#include "framework/GameFrameEntry.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"

namespace framework {

void BootModules::Create() {
    GameFrameEntry::GetModule<resources::VersionMondule>();
    GameFrameEntry::GetModule<resources::AssetbundleModule>();
    GameFrameEntry::GetModule<resources::ResourcesModule>();
}

// The loader answers a package that does not open as it answers one that does; only the active scene tells.
void BootModules::LoadScene(const std::string& name) {
    GameFrameEntry::GetModule<resources::ResourcesModule>().LoadScene(
        name, [name](const std::shared_ptr<resources::ResourcesInfo>&) {
            if (platform::SceneManager::GetActiveScene().name() != name)
                BootFailure::Report("游戏场景[" + name + "]未能加载");
        });
}

}  // namespace framework
