#pragma once

#include <filesystem>

#include "tools/packer/ContentPlan.h"

namespace packer {

// Reads a content folder into the plan of what to build. The folder holds:
//   packages.json   the settings (see ContentSettings): {"game": "Quellmoor", "folderPackages":
//   ["Data/Config"],
//                   "dependencies": {"a.engine3d": ["b.engine3d"]}, ...}
//   packages/       the game's packages: each file is one package named by its resource path, except the
//                   files inside a folder package, which make one package together; a ".spriteatlas" file
//                   ({"texture": "Icons.png", "sprites": [...]}) takes its texture into its own package.
//   builtin/        the built-in resources, one archive, each asset named by its path without extension.
//   streaming/      files copied unchanged into the streaming-assets folder.
//   keywords.txt    the keyword name table, "name|replacement" a line.
// A ".font" file ({"file": "/usr/share/fonts/..."}) packs the font file it names. Files whose names begin
// with "." are ignored. Throws PackerError naming the file at fault.
ContentPlan ReadContent(const std::filesystem::path& root);

}  // namespace packer
