#include "tools/packer/Files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/File.h"
#include "tools/packer/PackerError.h"

namespace packer {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackerError("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw PackerError("cannot read " + path.string());
    return bytes.str();
}

// Through the system's own atomic write: the same temporary naming, so that the temporaries of an interrupted
// run are removed by the next run that writes into their folder.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (platform::File::ReplaceWhole(path.string(), bytes, false))
        throw PackerError("cannot write " + path.string());
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) == bytes.size() && ReadBytes(path) == bytes)
        return false;
    WriteBytes(path, bytes);
    return true;
}

std::string Relative(const std::filesystem::path& path, const std::filesystem::path& base) {
    return path.lexically_relative(base).generic_string();
}

}  // namespace packer
