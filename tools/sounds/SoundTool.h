#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/sounds/SoundRecipe.h"

namespace sounds {

struct MakeReport {
    std::vector<std::string> written;  // files written, relative to the content folder
    int unchanged = 0;                 // files that already held the same bytes
};

// Where the phone's native sound pool finds a one-shot sound of the package tree: the sounds whose path
// holds "audio/once" (in any case) are also laid out as loose files under streaming/<platform>/<game
// folder>/, the folder part in lower case and the file name as written, as the audio manager names them.
// Other paths have no pool file ("").
std::string NativePoolFile(const std::string& resourcePath, const std::string& platform,
                           const std::string& gameFolder);

// Makes every sound of the book into <out>/packages/<path>, and the pool copies of one-shot sounds under
// <out>/streaming/, writing only files whose bytes change. The platform and the game's folder come from the
// content's packages.json and keywords.txt, as the packer reads them. Reports paths relative to out.
MakeReport MakeSounds(const RecipeBook& book, const std::filesystem::path& content,
                      const std::filesystem::path& out);
// The same, written into the content folder itself.
MakeReport MakeSounds(const RecipeBook& book, const std::filesystem::path& content);

}  // namespace sounds
