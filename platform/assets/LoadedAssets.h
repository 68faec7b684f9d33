#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// The engine's table of loaded assets: it keeps every asset taken from a package or the built-in resources
// in memory, with the package it came from, until the package is unloaded with its objects or the asset is
// released as unused. Main thread only.
class LoadedAssets {
public:
    static constexpr std::uint64_t kNoOwner = 0;

    static void Add(std::shared_ptr<Asset> asset, std::uint64_t owner);
    // Destroys every asset of the owner (holders' refs answer null) and forgets it.
    static void DestroyOwnedBy(std::uint64_t owner);
    // Keeps the owner's assets, owned by nobody from now on.
    static void Disown(std::uint64_t owner);
    // Forgets every asset that nothing outside this table holds; answers how many went.
    static int ReleaseUnused();
    static std::size_t count();
    // The assets held now, in the order they were loaded.
    static std::vector<std::shared_ptr<Asset>> All();
};

}  // namespace platform
