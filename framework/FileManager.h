#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TextEncoding.h"

namespace framework {

// The framework's single entry to the device's file system. Reads of missing files answer empty values;
// every write goes whole into a temporary file in the target's folder that is then renamed over the target,
// so a failed or interrupted write leaves the previous file as it was. Failed saves of whole files are
// answered with a rate-limited notice to the player. Platform errors are std::filesystem::filesystem_error.
class FileManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Paths = std::vector<std::string>;
    using SaveErrorNotice = std::function<void(const std::string& key)>;

    static constexpr const char* kSaveDataErrorKey = "GF.SaveDataError";
    static constexpr double kSaveErrorInterval = 3.0;
    // Reads of larger files fail: no save or start-up file comes near it.
    static constexpr std::size_t kReadLimit = std::size_t{64} << 20;

    static FileManager& Instance();

    // Texts, bytes and lines. The platform's default text encoding is UTF-8, so `utf8` changes nothing.
    void SaveFile(const std::string& path, std::string_view text, bool utf8 = true);
    void SaveFileByCode(const std::string& path, std::string_view text, TextEncoding encoding);
    void SaveFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    void SaveLine(const std::string& path, std::string_view line);
    void SaveAllLines(const std::string& path, const std::vector<std::string>& lines);
    std::string ReadFileText(const std::string& path, bool utf8 = true);
    std::optional<Bytes> ReadFileBytes(const std::string& path);
    std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);
    std::int64_t GetFileSize(const std::string& path);

    // Files and folders.
    bool IsFileExists(const std::string& path);
    bool IsDirectoryExists(const std::string& path);
    void CheckFileSavePath(const std::string& path);
    void CheckDirection(const std::string& path);
    void CopyFile(const std::string& source, const std::string& target);
    void MoveFile(const std::string& source, const std::string& target);
    void DelFile(const std::string& path);
    void DeleteFile(const std::string& path);
    void DelFolder(const std::string& path);
    void DelDir(const std::string& path);
    void DeletDir(const std::string& path);
    // Raises std::invalid_argument("Directory name is invalid.") for an empty path.
    bool RemoveEmptyDirectory(const std::string& path);
    void MoveFolder(const std::string& source, const std::string& target);

    // Listings: full paths with "/" separators; folders' own files first, then each sub-folder's result.
    std::optional<Paths> GetSubFolders(const std::string& path);
    Paths GetSubFiles(const std::string& path, std::string_view ext);
    Paths GetSubFilesExcept(const std::string& path, std::string_view ext);
    std::optional<Paths> GetAllFiles(const std::string& path, std::string_view ext);
    std::optional<Paths> GetAllFilesExcept(const std::string& path, std::string_view ext);
    // Lower-case the caller's list in place; a missing folder is an error.
    Paths GetAllFilesIncludeList(const std::string& path, std::vector<std::string>& exts);
    Paths GetAllFilesExceptList(const std::string& path, std::vector<std::string>& exts);

    // Enciphered files, through EncryptedFileStore.
    void SaveGameData(const std::string& path, std::string_view text);
    std::string ReadGameData(const std::string& path);
    void SaveFileByEncrypt(const std::string& path, std::string_view text, bool flag = false);
    std::string ReadFilByEncrypt(const std::string& path);
    void EncryptFile(const std::string& path);
    std::string DecryptString(std::span<const std::uint8_t> bytes);
    void EncryptAssetPackage(const std::string& path);

    // Shows the save-error notice unless one was shown less than 3 seconds of game time ago.
    void ShowSaveDataError();
    // How the notice reaches the player (a toast with the localised text of the key); installing one starts
    // the rate limit afresh.
    void SetSaveErrorNotice(SaveErrorNotice notice);

    // Keeps a copy of a file that could not be read as "<path>.corrupt", so that a fresh save does not
    // destroy the only copy of the player's data; a newer copy replaces an older one.
    void KeepCorruptCopy(const std::string& path);

    // The one write primitive: creates the folder, writes a temporary file beside the target, flushes it to
    // the disk and renames it over the target, then flushes the folder, so readers (also after a power loss)
    // see the old file or the new one, never a part. A file standing where the folder should be is never
    // removed: the write fails. Raises std::filesystem::filesystem_error.
    static void WriteAllAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

private:
    FileManager() = default;
    template <class Save>
    void SaveWithNotice(const std::string& path, Save save);

    double nextErrorToastTime_ = 0.0;
    SaveErrorNotice notice_;
};

}  // namespace framework
