/*
 * Reads, writes, moves, deletes and lists files for the framework through one shared instance.
 * Plain saves end in WriteAllAtomic, which first has CheckFileSavePath prepare the folder and then
 * replaces the target whole; SaveFile and SaveFileBytes wrap it in SaveWithNotice, which turns a
 * disk error into a log line and a notice. Recursive listings pass a filter to CollectFiles, flat
 * ones to ImmediateFiles. The enciphered operations forward to EncryptedFileStore, which comes
 * back here to read and write its bytes. The only state kept is the notice and the time until
 * which it stays silent.
 */
#include "framework/FileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "framework/CLog.h"
#include "framework/EncryptedFileStore.h"
#include "framework/FilePathHelper.h"
#include "framework/GamePath.h"
#include "framework/StringTools.h"
#include "platform/AsciiText.h"
#include "platform/File.h"
#include "platform/Time.h"

namespace fs = std::filesystem;

namespace framework {
namespace {

// The error number is a parameter because errno may be changed by other calls, such as closing the
// file, before the exception is built.
[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path, int error) {
    throw fs::filesystem_error(what, fs::path(path), std::error_code(error, std::generic_category()));
}

std::string Joined(const std::string& folder, const fs::path& name) {
    return StringTools::ChangePathFormat((fs::path(folder) / name).string());
}

// Immediate entries of a folder, sorted by name so that listings do not depend on the file system.
std::vector<fs::directory_entry> Entries(const std::string& folder) {
    std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// Sub-folders are put off until the folder's own files are taken, which gives the listing its
// order: a folder with "a/c.txt" and "b.txt" yields "b.txt" first, then "a/c.txt". A missing
// folder throws from the directory iterator, so callers that want an empty answer must check
// beforehand.
template <class Take>
void CollectFiles(const std::string& folder, const Take& take, FileManager::Paths& out) {
    std::vector<std::string> subFolders;
    for (const auto& entry : Entries(folder)) {
        const std::string full = Joined(folder, entry.path().filename());
        if (entry.is_directory())
            subFolders.push_back(full);
        else if (take(full))
            out.push_back(full);
    }
    for (const auto& sub : subFolders) CollectFiles(sub, take, out);
}

// A missing folder gives an empty list here, where CollectFiles would throw.
template <class Take>
FileManager::Paths ImmediateFiles(const std::string& folder, const Take& take) {
    FileManager::Paths out;
    if (!fs::is_directory(folder)) return out;
    for (const auto& entry : Entries(folder)) {
        const std::string full = Joined(folder, entry.path().filename());
        if (!entry.is_directory() && take(full)) out.push_back(full);
    }
    return out;
}

// Compares with exact case. A file without an extension name matches nothing, so the "Except"
// listings include it.
bool ExtensionIs(const std::string& path, std::string_view ext) {
    const auto name = FilePathHelper::GetExName(path);
    return name && *name == ext;
}

// Only the file's extension is lower-cased here; the list must already be in lower case, which is
// why callers run LowerAll on it first.
bool LowerExtensionIn(const std::string& path, const std::vector<std::string>& exts) {
    const auto name = FilePathHelper::GetExName(path);
    return name && std::find(exts.begin(), exts.end(), platform::LowerAscii(*name)) != exts.end();
}

void LowerAll(std::vector<std::string>& texts) {
    for (auto& text : texts) text = platform::LowerAscii(text);
}

}  // namespace

FileManager& FileManager::Instance() {
    static FileManager instance;
    return instance;
}

void FileManager::WriteAllAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    Instance().CheckFileSavePath(path);
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Flushed with its folder: without it a power loss soon after a save can leave an empty save behind.
    if (const std::error_code code = platform::File::ReplaceWhole(path, view, true))
        throw fs::filesystem_error("write", fs::path(path), code);
}

// Only file system errors are answered here; anything else the save throws, such as an encoding
// error, goes on to the caller. The log takes the message of the error code instead of what(),
// since what() may carry the unmasked path.
template <class Save>
void FileManager::SaveWithNotice(const std::string& path, Save save) {
    try {
        save();
    } catch (const fs::filesystem_error& error) {
        CLog::Error("保存文件失败[" + GamePath::MaskUserId(path) + "] " + error.code().message());
        ShowSaveDataError();
    }
}

void FileManager::SaveFile(const std::string& path, std::string_view text, bool) {
    SaveWithNotice(path, [&] { WriteAllAtomic(path, EncodeText(text)); });
}

// Bypasses SaveWithNotice, so a failed write reaches the caller and the player sees no notice.
void FileManager::SaveFileByCode(const std::string& path, std::string_view text, TextEncoding encoding) {
    WriteAllAtomic(path, EncodeText(text, encoding));
}

void FileManager::SaveFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    SaveWithNotice(path, [&] { WriteAllAtomic(path, bytes); });
}

// Appends by reading the whole file and writing it anew, so the cost grows with the file and the
// read limit applies to it. A missing file starts empty. The line's bytes go in as they are,
// followed by one newline.
void FileManager::SaveLine(const std::string& path, std::string_view line) {
    Bytes content = ReadFileBytes(path).value_or(Bytes{});
    content.insert(content.end(), line.begin(), line.end());
    content.push_back('\n');
    WriteAllAtomic(path, content);
}

// The last line also gets a newline, which ReadAllLines does not turn into an extra line. An empty
// list writes an empty file.
void FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text.append(line).push_back('\n');
    WriteAllAtomic(path, EncodeText(text));
}

std::string FileManager::ReadFileText(const std::string& path, bool) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return "";
    std::string text = DecodeText(*bytes);
    // A leading UTF-8 byte order mark would otherwise end up as part of the first word of the
    // text.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

// No value means that there is no such regular file; an existing empty file gives an empty vector.
// A file that exists but cannot be opened or read throws.
std::optional<FileManager::Bytes> FileManager::ReadFileBytes(const std::string& path) {
    if (!IsFileExists(path)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno("open", path, errno);
    Bytes bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the read before any data arrives; that is no failure, so the read
        // is repeated.
        if (got < 0 && errno == EINTR) continue;
        // The limit is tested before the block is added, so the buffer never holds more than 64
        // MiB; a file of exactly that size still passes. The error is saved before close, which
        // may overwrite errno.
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kReadLimit) {
            const int error = got < 0 ? errno : EFBIG;
            ::close(fd);
            ThrowErrno(got < 0 ? "read" : "larger than " + std::to_string(kReadLimit) + " bytes", path,
                       error);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::vector<std::string>> FileManager::ReadAllLines(const std::string& path) {
    if (!IsFileExists(path)) return std::nullopt;
    const std::string text = ReadFileText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "\r\n", "\r" and "\n" each end one line, and the extra step over "\n" keeps a pair from
    // counting twice: "a\r\n\nb" gives "a", "" and "b". Text after the last line end is added
    // below the loop only if there is some.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::int64_t FileManager::GetFileSize(const std::string& path) {
    if (!IsFileExists(path)) return 0;
    return static_cast<std::int64_t>(fs::file_size(path));
}

// A folder answers false, and so does a path that cannot be queried, because the error code is
// dropped instead of thrown.
bool FileManager::IsFileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileManager::IsDirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

void FileManager::CheckFileSavePath(const std::string& path) {
    // The backslash is tried only when the path has no "/": "a/b\c.txt" is cut to "a". A bare file
    // name, or a file directly under "/", needs no folder and returns early.
    auto cut = path.rfind('/');
    if (cut == std::string::npos) cut = path.rfind('\\');
    if (cut == std::string::npos) return;
    const std::string folder = path.substr(0, cut);
    if (folder.empty()) return;
    // A file in the folder's place may be a player's save (a user id equal to a save's name): the save fails
    // and the file stays.
    if (IsFileExists(folder)) {
        CLog::Error("保存路径被文件占用[" + GamePath::MaskUserId(folder) + "]");
        ThrowErrno("create the folder", folder, ENOTDIR);
    }
    CheckDirection(folder);
}

void FileManager::CheckDirection(const std::string& path) {
    if (!IsDirectoryExists(path)) fs::create_directories(path);
}

// Goes through memory, so the read limit applies, but the target is replaced whole as in a save. A
// missing source leaves the target untouched.
void FileManager::CopyFile(const std::string& source, const std::string& target) {
    const auto bytes = ReadFileBytes(source);
    if (bytes) WriteAllAtomic(target, *bytes);
}

void FileManager::MoveFile(const std::string& source, const std::string& target) {
    if (!IsFileExists(source)) return;
    // A rename replaces the target in one step, so the target is never missing in between.
    fs::rename(source, target);
}

void FileManager::DelFile(const std::string& path) {
    if (IsFileExists(path)) fs::remove(path);
}

void FileManager::DeleteFile(const std::string& path) {
    DelFile(path);
}

void FileManager::DelFolder(const std::string& path) {
    if (IsDirectoryExists(path)) fs::remove_all(path);
}

// Works from the deepest level up, because fs::remove takes a folder only once it is empty. Each
// file first gets owner read and write permission. An error throws and leaves the rest in place.
void FileManager::DelDir(const std::string& path) {
    if (!IsDirectoryExists(path)) return;
    for (const auto& entry : Entries(path)) {
        if (entry.is_directory()) {
            DelDir(entry.path().string());
            continue;
        }
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        fs::remove(entry.path());
    }
    fs::remove(path);
}

// Empties the folder but keeps the folder itself. The first failure ends the loop and is logged,
// so later entries stay.
void FileManager::DeletDir(const std::string& path) {
    if (!IsDirectoryExists(path)) return;
    try {
        for (const auto& entry : Entries(path)) {
            if (entry.is_directory())
                fs::remove_all(entry.path());
            else
                fs::remove(entry.path());
        }
    } catch (const std::exception& error) {
        CLog::Log(std::string("删除文件夹发生异常=") + error.what());
    }
}

// The empty path is refused outside the try, so that error reaches the caller; failures inside it
// count as "not removed".
bool FileManager::RemoveEmptyDirectory(const std::string& path) {
    if (path.empty()) throw std::invalid_argument("Directory name is invalid.");
    try {
        if (!IsDirectoryExists(path)) return false;
        std::vector<std::string> subFolders;
        bool hasFiles = false;
        for (const auto& entry : Entries(path)) {
            if (entry.is_directory())
                subFolders.push_back(entry.path().string());
            else
                hasFiles = true;
        }
        // Each sub-folder that removes itself lowers the count. With two sub-folders, one of them
        // holding a file, the count ends at 1 and this folder stays, though the empty one is
        // already gone.
        std::size_t remaining = subFolders.size();
        for (const auto& sub : subFolders)
            if (RemoveEmptyDirectory(sub)) --remaining;
        if (remaining > 0 || hasFiles) return false;
        fs::remove(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void FileManager::MoveFolder(const std::string& source, const std::string& target) {
    if (!IsDirectoryExists(source)) return;
    // Creating the target also creates its missing parents, which the rename needs. The target
    // itself is then removed again to make room; fs::remove throws if it holds anything, so
    // existing content is not overwritten and the source stays where it is.
    CheckDirection(target);
    fs::remove(target);
    fs::rename(source, target);
}

std::optional<FileManager::Paths> FileManager::GetSubFolders(const std::string& path) {
    if (!IsDirectoryExists(path)) return std::nullopt;
    Paths out;
    for (const auto& entry : Entries(path))
        if (entry.is_directory()) out.push_back(Joined(path, entry.path().filename()));
    return out;
}

FileManager::Paths FileManager::GetSubFiles(const std::string& path, std::string_view ext) {
    return ImmediateFiles(path, [&](const std::string& file) { return ExtensionIs(file, ext); });
}

FileManager::Paths FileManager::GetSubFilesExcept(const std::string& path, std::string_view ext) {
    return ImmediateFiles(path, [&](const std::string& file) { return !ExtensionIs(file, ext); });
}

std::optional<FileManager::Paths> FileManager::GetAllFiles(const std::string& path, std::string_view ext) {
    if (!IsDirectoryExists(path)) return std::nullopt;
    const std::string lower = platform::LowerAscii(ext);
    Paths out;
    CollectFiles(
        path,
        [&](const std::string& file) {
            // An empty extension takes every file. Otherwise case is ignored on both sides, unlike
            // in GetAllFilesExcept, which compares exactly.
            if (lower.empty()) return true;
            const auto name = FilePathHelper::GetExName(file);
            return name && platform::LowerAscii(*name) == lower;
        },
        out);
    return out;
}

std::optional<FileManager::Paths> FileManager::GetAllFilesExcept(const std::string& path,
                                                                 std::string_view ext) {
    if (!IsDirectoryExists(path)) return std::nullopt;
    Paths out;
    CollectFiles(
        path, [&](const std::string& file) { return !ExtensionIs(file, ext); }, out);
    return out;
}

// There is no check for the folder, so a missing one throws from CollectFiles. The caller's list
// stays lower-cased afterwards.
FileManager::Paths FileManager::GetAllFilesIncludeList(const std::string& path,
                                                       std::vector<std::string>& exts) {
    LowerAll(exts);
    Paths out;
    CollectFiles(
        path, [&](const std::string& file) { return LowerExtensionIn(file, exts); }, out);
    return out;
}

FileManager::Paths FileManager::GetAllFilesExceptList(const std::string& path,
                                                      std::vector<std::string>& exts) {
    LowerAll(exts);
    Paths out;
    CollectFiles(
        path, [&](const std::string& file) { return !LowerExtensionIn(file, exts); }, out);
    return out;
}

void FileManager::SaveGameData(const std::string& path, std::string_view text) {
    EncryptedFileStore::SaveGameData(path, text);
}

std::string FileManager::ReadGameData(const std::string& path) {
    return EncryptedFileStore::ReadGameData(path);
}

void FileManager::SaveFileByEncrypt(const std::string& path, std::string_view text, bool) {
    EncryptedFileStore::SaveFileByEncrypt(path, text);
}

std::string FileManager::ReadFilByEncrypt(const std::string& path) {
    return EncryptedFileStore::ReadFilByEncrypt(path);
}

void FileManager::EncryptFile(const std::string& path) {
    EncryptedFileStore::EncryptFile(path);
}

std::string FileManager::DecryptString(std::span<const std::uint8_t> bytes) {
    return EncryptedFileStore::DecryptString(bytes);
}

void FileManager::EncryptAssetPackage(const std::string& path) {
    EncryptedFileStore::EncryptAssetPackage(path);
}

// After a notice at 10 seconds the next must come later than 13; a call at exactly 13 is still
// silent. The time moves on even when no notice is installed.
void FileManager::ShowSaveDataError() {
    const double now = platform::Time::timeAsDouble();
    if (now <= nextErrorToastTime_) return;
    nextErrorToastTime_ = now + kSaveErrorInterval;
    if (notice_) notice_(kSaveDataErrorKey);
}

void FileManager::SetSaveErrorNotice(SaveErrorNotice notice) {
    notice_ = std::move(notice);
    // Without the reset, a failure from before the installation could silence the first notice of
    // the new handler.
    nextErrorToastTime_ = 0.0;
}

// Called while a read error is being handled, so its own failures are logged and do not replace
// that error. The file system error is caught first to log only its code's message, as its what()
// may hold the unmasked path.
void FileManager::KeepCorruptCopy(const std::string& path) {
    try {
        CopyFile(path, path + ".corrupt");
        CLog::Warning("无法读取的文件已另存为[" + GamePath::MaskUserId(path) + ".corrupt]");
    } catch (const fs::filesystem_error& error) {
        CLog::Error("另存无法读取的文件失败[" + GamePath::MaskUserId(path) + "] " + error.code().message());
    } catch (const std::exception& error) {
        CLog::Error("另存无法读取的文件失败[" + GamePath::MaskUserId(path) + "] " + error.what());
    }
}

}  // namespace framework
