#pragma once

#include <optional>
#include <string>

#include "platform/AsyncOperation.h"
#include "resources/AssetPackageLoadOperation.h"

namespace AssetPackages {

// Loads a scene out of a package: waits for the package (and its dependencies) to open, then asks the scene
// manager for the scene, added to the open scenes or replacing them. Done when the scene is active.
class AssetPackageLoadLevelOperation : public AssetPackageLoadOperation {
public:
    AssetPackageLoadLevelOperation(std::string packageName, std::string levelName, bool isAdditive);

    bool Update() override;
    bool IsDone() const override;
    float Progress() const override;

private:
    std::string m_AssetPackageName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::optional<platform::AsyncOperation> m_Request;
};

}  // namespace AssetPackages
