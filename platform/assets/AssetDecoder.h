#pragma once

#include <memory>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/assets/PackageIndex.h"

namespace platform {

class PackageArchive;

// Reads an asset's entries from its archive and makes the asset of its kind. Runs on any thread. Null with
// the reason in error when an entry is missing or damaged or its contents are not of the asset's kind.
std::shared_ptr<Asset> DecodeAsset(const PackageArchive& archive, const PackageIndex::AssetEntry& entry,
                                   const std::string& packageName, std::string& error);

}  // namespace platform
