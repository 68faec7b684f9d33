#pragma once

#include <cstdint>
#include <string>

namespace resources {

// One package line of a file list.
class PatchElement {
public:
    std::string EName;           // the package name the asset package manager uses
    std::string ObfuscatorName;  // the package's file name on storage
    std::string MD5;
    std::uint64_t Size = 0;
    int Version = 0;
    bool IsEncrypAB = false;  // never set by the reader: the mark lives on the manifest

    // "EName|ObfuscatorName|MD5|Size|Version".
    std::string GetFileString() const;
};

}  // namespace resources
