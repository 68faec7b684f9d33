// Opening an asset package from any bytes, plain and behind the 32-byte header, and loading every asset it
// lists: a package or a logged error, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), platform::Log::MarkMainThread(), true);
    (void)quiet;
    static const std::string path = "/tmp/quellmoor-package-fuzz-" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const std::uint64_t offset : {0ull, 32ull}) {
        const auto package = platform::AssetPackage::LoadFromFile(path, offset);
        if (!package) continue;
        for (const auto& name : package->GetAllAssetNames()) (void)package->LoadAsset(name);
        for (const auto& scene : package->GetAllScenePaths()) (void)package->GetSceneJson(scene);
        package->Unload(true);
    }
    platform::AssetPackage::UnloadAll(true);
    platform::Resources::UnloadUnusedAssets();
    return 0;
}
