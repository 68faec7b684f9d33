#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace resources {

// One file of an ABResInfo list.
class ABResFile {
public:
    std::string File;
    std::string ObfuscatorName;
    std::string MD5;
    std::uint64_t Size = 0;
    bool isStreaming = false;
    int Version = 0;

    // "File|MD5|Size|True or False|Version".
    std::string GetFileString() const;
};

// A second reader of the file-list format that marks each file as shipped in the streaming folder or not.
// Header and lines as PatchManifest reads them; the streaming flag of every file is the one given here, and
// a line without its own version takes the header's when the files are streaming ones, else 0. Raises
// PatchManifestError where PatchManifest does.
class ABResInfo {
public:
    ABResInfo(const std::optional<std::string>& text, bool isStreaming);

    int Version = 0;
    std::string VersionData;
    std::map<std::string, ABResFile> dicFileInfo;

    void Dispose() { dicFileInfo.clear(); }

private:
    void ParseResLine(std::string_view line, bool isStreaming);
};

}  // namespace resources
