#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// The index of an asset package: the entry "index.json" of its archive, naming every asset (with its kind
// and the archive entries that hold it) and every scene.
//   {"format": 1, "name": "ui/main/top.template.engine3d",
//    "assets": [{"name": "Top", "type": "Template", "file": "Top.template"},
//               {"name": "Icons", "type": "SpriteAtlas", "file": "Icons.png", "data": "Icons.spriteatlas"}],
//    "scenes": [{"name": "Level1", "path": "Scenes/Level1.engine", "file": "Level1.engine"}]}
struct PackageIndex {
    static constexpr int kFormat = 1;
    static constexpr const char* kEntryName = "index.json";

    struct AssetEntry {
        std::string name;
        AssetType type = AssetType::TextAsset;
        std::string file;
        std::string data;  // a sprite atlas' sprite table; empty for the other kinds
    };
    struct SceneEntry {
        std::string name;
        std::string path;
        std::string file;
    };

    std::string name;
    std::vector<AssetEntry> assets;
    std::vector<SceneEntry> scenes;
};

// Reads an index from the bytes of its entry. Null with the reason in error when the bytes are not a valid
// index: not JSON, another format, a missing or empty field, an unknown kind, or an asset or scene named
// twice (names compare without regard to case, assets of different kinds may share a name).
std::optional<PackageIndex> ReadPackageIndex(std::string_view bytes, std::string& error);
std::string WritePackageIndex(const PackageIndex& index);

// Asset and scene names compare without regard to ASCII case, as the engine's lookups do.
bool SameName(std::string_view a, std::string_view b);

}  // namespace platform
