#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scenegen {

struct GenerateReport {
    std::vector<std::string> written;  // files written, relative to the content folder
    int unchanged = 0;                 // files that already held the same bytes
};

// Makes the battle's content from the description into the content folder: the scene
// packages/Quellmoor_Scene.engine, one template packages/Prefabs/<name>.template per enemy and boss fortress
// and the dead bodies' texture under packages/Textures/. The physics layers come from the settings file the
// description names, relative to the content folder. Writes only files whose bytes change.
GenerateReport Generate(const std::filesystem::path& descriptionFile, const std::filesystem::path& content);

}  // namespace scenegen
