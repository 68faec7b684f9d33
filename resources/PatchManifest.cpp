/*
 * Reads a file list into a map of packages by name and answers lookups and comparisons against it.
 * The constructor takes the header first and then hands each further line to ParseManifestLine,
 * which skips the line, stores one element or throws. A throw leaves the constructor, so no
 * half-read manifest ever reaches a caller.
 */
#include "resources/PatchManifest.h"

#include "framework/CLog.h"
#include "platform/Printable.h"
#include "resources/FileListFields.h"

namespace resources {
namespace {

// Texts of a damaged list may hold any bytes (a binary header, a NUL inside a name): escaped and cut.
std::string Quoted(std::string_view text) {
    return "'" + platform::Printable(text) + "'";
}

}  // namespace

PatchManifest::PatchManifest(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        framework::CLog::Log("清单文件为空");
        return;
    }
    const auto lines = FileListFields::Split(*text, '\n');
    const auto header = FileListFields::Split(lines[0], '|');
    if (header.size() < 2)
        throw PatchManifestError("the file list's header " + Quoted(lines[0]) + " has one field");
    const auto version = FileListFields::ParseInt(header[0]);
    if (!version)
        throw PatchManifestError("the file list's resource version " + Quoted(header[0]) + " is no integer");
    ResourceVersion = *version;
    // The mark is the field count alone: "12|data" is plain, "12|data|x|y" is enciphered, whatever
    // the last fields say.
    IsEncrypAB = header.size() > 3;
    ResourceVersionData = std::string(header[1]);
    // Must come after the header's version is stored, since lines without their own version copy
    // it.
    for (std::size_t i = 1; i < lines.size(); ++i) ParseManifestLine(lines[i]);
}

void PatchManifest::ParseManifestLine(std::string_view line) {
    const auto fields = FileListFields::Split(line, '|');
    if (fields.size() <= 3) return;
    PatchElement element;
    element.EName = std::string(fields[0]);
    element.ObfuscatorName = std::string(fields[1]);
    element.MD5 = std::string(fields[2]);
    const auto size = FileListFields::ParseSize(fields[3]);
    if (!size)
        throw PatchManifestError("the size " + Quoted(fields[3]) + " of " + Quoted(fields[0]) +
                                 " is no number");
    element.Size = *size;
    element.Version = ResourceVersion;
    // Exactly five: with header version 12, "a|f|m|10|7" gets version 7, but "a|f|m|10|7|x" gets
    // 12.
    if (fields.size() == 5) {
        const auto version = FileListFields::ParseInt(fields[4]);
        if (!version)
            throw PatchManifestError("the version " + Quoted(fields[4]) + " of " + Quoted(fields[0]) +
                                     " is no integer");
        element.Version = *version;
    }
    // Comes after the number checks, so a bad size throws even on a line that would be skipped
    // here. A skipped name is not recorded and may still appear on a later line.
    if (!FileListFields::IsPlainFileName(element.ObfuscatorName)) {
        framework::CLog::Error("File list: the package [" + platform::Printable(element.EName) +
                               "] names the file [" + platform::Printable(element.ObfuscatorName) +
                               "], which is not a plain file name; the line is skipped");
        return;
    }
    if (elements_.contains(element.EName))
        throw PatchManifestError("the file list names the package " + Quoted(element.EName) + " twice");
    // The key is copied before the element is moved from, because a pair initialises its first
    // member before its second.
    elements_.emplace(element.EName, std::move(element));
}

bool PatchManifest::TryGetValue(const std::string& name, PatchElement& element) const {
    const auto it = elements_.find(name);
    if (it == elements_.end()) return false;
    // The caller's element is written only on a hit; on a miss it keeps its old content.
    element = it->second;
    return true;
}

bool PatchManifest::ContainsByMD5(const PatchElement& element) const {
    const auto it = elements_.find(element.EName);
    return it != elements_.end() && it->second.MD5 == element.MD5;
}

int PatchManifest::CheckVer(const PatchElement& element) const {
    const auto it = elements_.find(element.EName);
    // With version 7 in the manifest, an element of version 8 gives 1, 7 gives 0 and 6 gives 2.
    if (it == elements_.end() || element.Version > it->second.Version) return 1;
    return element.Version == it->second.Version ? 0 : 2;
}

}  // namespace resources
