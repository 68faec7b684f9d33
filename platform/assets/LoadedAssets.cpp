/*
 * Keeps loaded assets alive through one shared table, each entry pairing an asset with its owner's
 * id. Entries leave by owner, with the asset destroyed, or when nobody else holds the asset.
 */
#include "platform/assets/LoadedAssets.h"

#include <vector>

namespace platform {
namespace {

struct Entry {
    std::shared_ptr<Asset> asset;
    std::uint64_t owner;
};

std::vector<Entry>& Table() {
    static std::vector<Entry> table;
    return table;
}

}  // namespace

void LoadedAssets::Add(std::shared_ptr<Asset> asset, std::uint64_t owner) {
    Table().push_back(Entry{std::move(asset), owner});
}

void LoadedAssets::DestroyOwnedBy(std::uint64_t owner) {
    // Entries leave the table before Destroy runs, so the table is not being edited during those
    // calls.
    std::vector<Entry> owned;
    std::erase_if(Table(), [&](Entry& e) {
        if (e.owner != owner) return false;
        owned.push_back(std::move(e));
        return true;
    });
    for (auto& e : owned) e.asset->Destroy();
}

void LoadedAssets::Disown(std::uint64_t owner) {
    for (auto& e : Table())
        if (e.owner == owner) e.owner = kNoOwner;
}

int LoadedAssets::ReleaseUnused() {
    // A count of 1 is the table's own reference; a list from All() still in use therefore keeps
    // its assets from being released.
    return static_cast<int>(std::erase_if(Table(), [](const Entry& e) { return e.asset.use_count() == 1; }));
}

std::size_t LoadedAssets::count() {
    return Table().size();
}

std::vector<std::shared_ptr<Asset>> LoadedAssets::All() {
    std::vector<std::shared_ptr<Asset>> assets;
    assets.reserve(Table().size());
    for (const auto& e : Table()) assets.push_back(e.asset);
    return assets;
}

}  // namespace platform
