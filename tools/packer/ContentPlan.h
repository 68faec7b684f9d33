#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace packer {

// The settings of a content folder, from its "packages.json".
struct ContentSettings {
    std::string game;                  // the manifest package's name and the game's streaming folder
    std::string platform = "Android";  // the platform folder under the streaming-assets folder
    int resourceVersion = 1;
    std::string resourceVersionData;
    bool enciphered = false;  // every package carries the 32-byte header
    std::vector<std::string> folderPackages;
    std::map<std::string, std::vector<std::string>> dependencies;
    std::vector<std::string> variants;
};

struct PlannedAsset {
    std::string name;
    platform::AssetType type = platform::AssetType::TextAsset;
    std::string entry;             // the archive entry of its contents
    std::filesystem::path source;  // the file whose bytes are the contents
    std::string dataEntry;         // a sprite atlas' sprite table
    std::filesystem::path dataSource;
    std::vector<std::filesystem::path> inputs;  // every file it is made from
};

struct PlannedScene {
    std::string name;
    std::string path;
    std::string entry;
    std::filesystem::path source;
};

struct PlannedPackage {
    std::string name;
    std::vector<PlannedAsset> assets;
    std::vector<PlannedScene> scenes;

    std::vector<std::filesystem::path> Inputs() const;
};

struct StreamingFile {
    std::string relative;
    std::filesystem::path source;
};

// Everything a content folder asks the packer to build.
struct ContentPlan {
    ContentSettings settings;
    std::vector<PlannedPackage> packages;
    PlannedPackage builtin;
    std::vector<StreamingFile> streamingFiles;
    std::optional<std::filesystem::path> keywords;
};

}  // namespace packer
