#pragma once

#include <cstddef>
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
    // Whole-file reads stop here: every start-up file and save is far smaller, and a damaged or hostile file
    // must not take the device's memory.
    static constexpr std::size_t kReadLimit = std::size_t{64} << 20;
    // The cap of settings files, device files, input scripts and preference files.
    static constexpr std::size_t kSettingsLimit = std::size_t{16} << 20;

    // Fails for a file larger than `limit` bytes.
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr,
                                              std::size_t limit = kReadLimit);
    static bool WriteAllAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // The same write for callers that report failures themselves. With `durable` the file is flushed to the
    // disk before the rename and its folder after it, so a power loss leaves the old file or the new one;
    // without it readers still see the old file or the new one, but a power loss may leave an empty file.
    // The first write into a folder removes temporary files that writers killed half-way left there.
    static std::error_code ReplaceWhole(const std::string& path, std::string_view bytes, bool durable);
    // Removes the temporary files of our own naming in the folder whose writing process is gone.
    static void RemoveStaleTemporaries(const std::string& folder);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path, std::string* error = nullptr);
    static bool Exists(const std::string& path);
    // Renames over an existing file.
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
};

}  // namespace platform
