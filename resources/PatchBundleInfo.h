#pragma once

#include <string>

#include "resources/BundleAssetInfo.h"
#include "resources/PatchManifest.h"

namespace resources {

// The answer both file-list services give: the package's file under the base folder, or (with the warning
// "Not found element in patch manifest : <name>") an empty path for a package the list lacks.
BundleAssetInfo PatchBundleInfo(const PatchManifest* manifest, const std::string& base,
                                const std::string& name);

}  // namespace resources
