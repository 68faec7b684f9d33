#pragma once

#include <filesystem>
#include <string>

namespace packer {

std::string ReadBytes(const std::filesystem::path& path);
// Writes the whole file through a temporary file in the same folder and a rename, so that a crash never
// leaves half a file; creates the folder. The first write into a folder removes the temporaries that a killed
// run left there.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// Writes only when the file does not already hold exactly these bytes; answers whether it wrote.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes);
// A path relative to a base, with "/" separators.
std::string Relative(const std::filesystem::path& path, const std::filesystem::path& base);

}  // namespace packer
