#include "framework/BootModules.h"

#include "framework/BootFailure.h"
#include "framework/ResourcesBridge.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"

namespace framework {

void BootModules::Create() {
    ResourcesBridge::Get().CreateBootModules();
}

// The loader answers a package that does not open as it answers one that does; only the active scene tells.
void BootModules::LoadScene(const std::string& name) {
    ResourcesBridge::Get().LoadScene(name, [name] {
        if (platform::SceneManager::GetActiveScene().name() != name)
            BootFailure::Report("游戏场景[" + name + "]未能加载");
    });
}

}  // namespace framework
