#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Whole-file reads and writes. Every file the system writes goes through WriteAllAtomic, so a crash or a
// failed write never leaves half a file: the bytes go to a temporary file in the same folder, which then
// replaces the old file in one rename. On failure the functions answer false (or none) and, when asked,
// say why in `error`, naming the path.
class File {
public:
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
    static bool WriteAllAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // The same write for callers that report failures themselves. Without `durable` the bytes are not flushed
    // to the disk before the rename: readers still see the old file or the new one, never part of one, and
    // frequent saves stay cheap.
    static std::error_code ReplaceWhole(const std::string& path, std::string_view bytes, bool durable);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path, std::string* error = nullptr);
    static bool Exists(const std::string& path);
    // Renames over an existing file.
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
};

}  // namespace platform
