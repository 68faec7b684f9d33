#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/packer/Packer.h"

namespace packer {

// quellmoor_packer [--content DIR] [--out DIR] [--release] [--force] [--help]
// None with the reason in error for an unknown option or a missing value; help is set for --help.
std::optional<PackerOptions> ParseCommandLine(const std::vector<std::string>& arguments, bool& help,
                                              std::string& error);
const char* Usage();

}  // namespace packer
