/*
 * Parses a file list into a map keyed by package name: the first line gives the version and
 * version data, each further line one file. A malformed number or a repeated package raises
 * PatchManifestError, so no half-read list is ever constructed.
 */
#include "resources/ABResInfo.h"

#include "framework/CLog.h"
#include "resources/FileListFields.h"
#include "resources/PatchManifest.h"

namespace resources {

std::string ABResFile::GetFileString() const {
    return File + "|" + MD5 + "|" + std::to_string(Size) + "|" + (isStreaming ? "True" : "False") + "|" +
           std::to_string(Version);
}

ABResInfo::ABResInfo(const std::optional<std::string>& text, bool isStreaming) {
    // A missing or empty text is no error: it gives version 0 and no files.
    if (!text || text->empty()) return;
    const auto lines = FileListFields::Split(*text, '\n');
    const auto header = FileListFields::Split(lines[0], '|');
    if (header.size() < 2) throw PatchManifestError("the file list's header has one field");
    const auto version = FileListFields::ParseInt(header[0]);
    if (!version)
        throw PatchManifestError("the file list's version '" + std::string(header[0]) + "' is no integer");
    // Set before the lines are parsed, because they may fall back on it.
    Version = *version;
    VersionData = std::string(header[1]);
    for (std::size_t i = 1; i < lines.size(); ++i) ParseResLine(lines[i], isStreaming);
}

void ABResInfo::ParseResLine(std::string_view line, bool isStreaming) {
    const auto fields = FileListFields::Split(line, '|');
    // Also drops the empty line after a trailing line break.
    if (fields.size() <= 3) return;
    ABResFile file;
    file.File = std::string(fields[0]);
    file.ObfuscatorName = std::string(fields[1]);
    file.MD5 = std::string(fields[2]);
    const auto size = FileListFields::ParseSize(fields[3]);
    if (!size)
        throw PatchManifestError("the size '" + std::string(fields[3]) + "' of '" + file.File +
                                 "' is no number");
    file.Size = *size;
    file.isStreaming = isStreaming;
    // Only a line of exactly five fields states its version. Under header version 7 any other gets
    // 7 when streaming, else 0.
    if (fields.size() == 5) {
        const auto version = FileListFields::ParseInt(fields[4]);
        if (!version)
            throw PatchManifestError("the version '" + std::string(fields[4]) + "' of '" + file.File +
                                     "' is no integer");
        file.Version = *version;
    } else {
        file.Version = isStreaming ? Version : 0;
    }
    if (!FileListFields::IsPlainFileName(file.ObfuscatorName)) {
        framework::CLog::Error("File list: the package [" + file.File + "] names the file [" +
                               file.ObfuscatorName +
                               "], which is not a plain file name; the line is skipped");
        // Skipped before the duplicate check, so a later line may still supply this package.
        return;
    }
    // Checked explicitly because emplace would silently keep the first entry.
    if (dicFileInfo.contains(file.File))
        throw PatchManifestError("the file list names the package '" + file.File + "' twice");
    dicFileInfo.emplace(file.File, std::move(file));
}

}  // namespace resources
