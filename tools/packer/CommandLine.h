#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/packer/Packer.h"

namespace packer {

// What one run of the packer does.
struct Command {
    enum class Kind { Pack, Encipher, Decipher, Md5 };
    Kind kind = Kind::Pack;
    PackerOptions pack;
    // encipher and decipher: the GameConst setting that holds the key, and the settings file to read it from
    // (none: the built-in values).
    std::string keySetting = "VexoKey";
    std::optional<std::filesystem::path> settings;
    // encipher and decipher: input and output; md5: the files.
    std::vector<std::filesystem::path> files;
};

// quellmoor_packer [--content DIR] [--out DIR] [--release] [--force]
// quellmoor_packer encipher|decipher [--key SETTING] [--settings FILE] IN OUT
// quellmoor_packer md5 FILE...
// None with the reason in error for an unknown option, a missing value or a wrong number of files; help is
// set for --help.
std::optional<Command> ParseCommandLine(const std::vector<std::string>& arguments, bool& help,
                                        std::string& error);
const char* Usage();

}  // namespace packer
