#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packer {

// One package in the file list.
struct FileListEntry {
    std::string packageName;
    std::string fileName;  // the package's file on storage
    std::string md5;
    std::uint64_t size = 0;
    int version = 0;
};

// The file list "ABFiles.txt": a header "<version>|<version data>" (two fields more, "|1|1", when the
// packages carry the 32-byte header), then "<package>|<file>|<md5>|<size>|<version>" a line, every line
// ended by a line feed, in the order given.
std::string WriteFileList(int resourceVersion, const std::string& resourceVersionData, bool enciphered,
                          const std::vector<FileListEntry>& entries);

}  // namespace packer
