#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "resources/PatchElement.h"

namespace resources {

// Raised when a file list cannot be read: a bad header, a number that is none, a package named twice.
class PatchManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A game's file list "ABFiles.txt", read. Lines are separated by LF, fields by "|". The header is
// "<ResourceVersion>|<ResourceVersionData>", with more than three fields marking every package as
// enciphered (behind the 32-byte header). Every further line of at least four fields is one package:
// "<EName>|<ObfuscatorName>|<MD5>|<Size>[|<Version>]"; exactly five fields carry the line's own version,
// any other count takes the header's. Shorter lines (blank ones, the final line break) are skipped, and so
// is (with an error logged) a line whose file name is not a plain file name, so that the list can never make
// a path leave its folder.
class PatchManifest {
public:
    PatchManifest() = default;
    // Raises PatchManifestError. An empty text logs "清单文件为空" and gives the empty manifest.
    explicit PatchManifest(const std::optional<std::string>& text);

    bool IsEncrypAB = false;
    int ResourceVersion = 0;
    std::string ResourceVersionData;

    bool TryGetValue(const std::string& name, PatchElement& element) const;
    bool ContainsByBundleName(const std::string& name) const { return elements_.contains(name); }
    // True when an element of the same name has exactly this digest.
    bool ContainsByMD5(const PatchElement& element) const;
    // 1 when the manifest lacks the name or holds an older version, 0 for the same version, 2 for a newer.
    int CheckVer(const PatchElement& element) const;
    const std::map<std::string, PatchElement>& DicPatchInfo() const { return elements_; }

private:
    void ParseManifestLine(std::string_view line);

    std::map<std::string, PatchElement> elements_;
};

}  // namespace resources
