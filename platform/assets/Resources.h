#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetRef.h"

namespace platform {

class AssetPackage;

// The built-in resources: one archive of the package format, "BuiltinResources.engine3d" in the
// streaming-assets folder, opened at once when mounted and read synchronously by resource path without
// extension ("UI/ConfirmUI", "Config/GFLanguageConfig", "Materials/UIGray", "Font/SIMHEI"). Main thread only.
class Resources {
public:
    static constexpr const char* kArchiveFileName = "BuiltinResources.engine3d";

    // Opens the archive in the folder, replacing one mounted before; false (logged) when it cannot be opened.
    static bool Mount(const std::string& folder);
    static void Unmount();
    static bool mounted();

    // The asset at the path (without regard to case) of that kind; none when there is none or nothing is
    // mounted. The same object while it stays loaded.
    static AssetRef<Asset> Load(std::string_view path, AssetType type = AssetType::Object);
    template <class T>
    static AssetRef<T> Load(std::string_view path) {
        return Load(path, T::kType).template As<T>();
    }

    // Lets go of every loaded asset, built-in or from a package, that nothing holds any more; answers how
    // many.
    static int UnloadUnusedAssets();

private:
    static std::shared_ptr<AssetPackage>& Archive();
};

}  // namespace platform
