#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/assets/PackageIndex.h"

namespace platform {

// Builds the archive of an asset package: its index and the entries of its assets and scenes. The same input
// gives the same bytes (fixed entry times), so rebuilt packages keep their digests.
class PackageWriter {
public:
    explicit PackageWriter(std::string packageName);

    // An asset whose contents is one entry (every kind but the sprite atlas).
    void AddAsset(std::string name, AssetType type, std::string file, std::string contents);
    // A sprite atlas: its PNG and its sprite table.
    void AddAtlas(std::string name, std::string textureFile, std::string png, std::string tableFile,
                  std::string table);
    void AddScene(std::string name, std::string path, std::string file, std::string json);

    const PackageIndex& index() const { return index_; }

    // The archive; none with the reason in error when two entries share a name or the index is not valid.
    std::optional<std::string> Build(std::string& error) const;

private:
    bool AddContents(std::string entry, std::string contents);

    PackageIndex index_;
    std::map<std::string, std::string> entries_;
    std::string duplicate_;
};

}  // namespace platform
