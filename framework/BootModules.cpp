#include "framework/BootModules.h"

#include "framework/GameFrameEntry.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"

namespace framework {

void BootModules::Create() {
    GameFrameEntry::GetModule<resources::VersionMondule>();
    GameFrameEntry::GetModule<resources::AssetbundleModule>();
    GameFrameEntry::GetModule<resources::ResourcesModule>();
}

void BootModules::LoadScene(const std::string& name) {
    GameFrameEntry::GetModule<resources::ResourcesModule>().LoadScene(name, {});
}

}  // namespace framework
