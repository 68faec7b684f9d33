#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/Cipher.h"

namespace packer {

struct PackerOptions {
    // Empty: the content folder the output folder was last packed from (the build's staged content), or
    // "content" for a new output folder.
    std::filesystem::path content;
    std::filesystem::path out = "build/app/StreamingAssets";
    bool release = false;  // encipher the file list
    bool force = false;    // rebuild every package
    const Cipher* cipher = nullptr;
};

struct PackerReport {
    std::filesystem::path content;   // the content folder packed
    std::vector<std::string> built;  // package names
    int upToDate = 0;
    std::vector<std::string> written;  // other files written, relative to the output folder
    std::vector<std::string> removed;  // files of an earlier run that are no longer made
};

// Builds into the output folder, from the content folder:
//   <platform>/<game folder>/<md5 of package name>   every package, and the manifest package named after the
//   game <platform>/<game folder>/ABFiles.txt             the file list <platform>/tyfwqhgndvmd the keyword
//   name table, when the content has one BuiltinResources.engine3d                        the built-in
//   resources the files of the content's "streaming" folder
// where the game folder is the game's name after the keyword table. Only packages whose inputs changed are
// built again; other files are written only when their bytes change. An output folder packed from one
// content folder is never repacked from another, which would replace its packages (remove the folder to
// start it afresh). Throws PackerError.
PackerReport Pack(const PackerOptions& options);
// The content folder a run without one packs into the output folder: the one it was last packed from, else
// "content".
std::filesystem::path DefaultContent(const std::filesystem::path& out);

}  // namespace packer
