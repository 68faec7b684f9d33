/*
 * Turns text into enciphered bytes and back, and moves those bytes through FileManager, which does
 * the disk work. Writing encodes the text and then enciphers it; reading undoes the two steps in
 * reverse order. The public data-file functions catch errors at their outer edge and log them,
 * while the general-key functions other than EncryptAssetPackage let cipher errors through. The
 * key is taken from GameConst at each call, so a file must be read with the key it was written
 * with.
 */
#include "framework/EncryptedFileStore.h"

#include <stdexcept>

#include "framework/CLog.h"
#include "framework/FileManager.h"
#include "framework/FilePathHelper.h"
#include "framework/GameConst.h"
#include "framework/GamePath.h"
#include "framework/MD5Utils.h"
#include "framework/TextEncoding.h"
#include "framework/XXTEAHelper.h"
#include "platform/Log.h"

namespace framework {
namespace {

std::vector<std::uint8_t> Encipher(std::string_view text, const std::string& key) {
    return XXTEAHelper::Encrypt(EncodeText(text), std::string_view(key));
}

std::string Decipher(std::span<const std::uint8_t> bytes, const std::string& key) {
    return DecodeText(XXTEAHelper::Decrypt(bytes, std::string_view(key)));
}

// Player data stays out of the log: the line names the file and the size of its text only.
std::string Summary(std::string_view text) {
    return std::to_string(text.size()) + " bytes";
}

}  // namespace

std::string EncryptedFileStore::LocalDataPath(std::string_view name, bool perUser) {
    // The name is checked before it is joined, since the folder is simply put in front of it. The
    // folder must already end in its separator: "/d/" and "bag" give "/d/bag.txt".
    if (!FilePathHelper::IsPlainPathComponent(name)) throw std::invalid_argument("数据文件名不合法");
    const auto& paths = GamePath::Instance();
    const std::string& folder = perUser ? paths.MineGameDataPath() : paths.MineGameDataBasePath();
    // An empty folder would leave a bare file name, which resolves against the working directory.
    if (folder.empty()) throw std::logic_error("数据文件夹未设置");
    return folder + std::string(name) + ".txt";
}

// A failed disk write is already logged and shown to the player by SaveFileBytes, so the catch
// here receives the rest, such as a refused name, an unset folder or a cipher error.
void EncryptedFileStore::SaveLocalDataFile(std::string_view name, std::string_view text, bool perUser) {
    try {
        const std::string path = LocalDataPath(name, perUser);
        CLog::LogCode("Login:存储本地数据文件=savePath:[" + GamePath::MaskUserId(path) + "]  str[" +
                      Summary(text) + "]");
        FileManager::Instance().SaveFileBytes(path, Encipher(text, GameConst::Current().encryptKey));
    } catch (const std::exception& error) {
        CLog::Error("存储本地文件发生异常：" + GamePath::MaskUserId(error.what()));
    }
}

std::string EncryptedFileStore::ReadLocalDataFile(std::string_view name, bool perUser) {
    try {
        const std::string path = LocalDataPath(name, perUser);
        std::string text = ReadDataFile(path);
        CLog::LogCode("Login:读取本地数据文件=savePath:[" + GamePath::MaskUserId(path) + "]  str[" +
                      Summary(text) + "]");
        return text;
    } catch (const std::exception& error) {
        CLog::Error("读取本地文件发生异常" + GamePath::MaskUserId(error.what()));
        // The caller gets the same "" for a missing file, an empty text and a failed read.
        return "";
    }
}

void EncryptedFileStore::KeepLocalDataFileAside(std::string_view name, bool perUser) {
    try {
        FileManager::Instance().KeepCorruptCopy(LocalDataPath(name, perUser));
    } catch (const std::exception& error) {
        CLog::Error(std::string("另存本地文件发生异常") + error.what());
    }
}

std::string EncryptedFileStore::ReadDataFile(const std::string& path) {
    auto& files = FileManager::Instance();
    const auto bytes = files.ReadFileBytes(path);
    if (!bytes) return "";
    // A cipher failure sets the file aside, because its bytes were read but cannot be used. The
    // rethrow lets the public readers log it and answer "". KeepCorruptCopy catches its own
    // errors, so the cipher error stays the one reported.
    try {
        return Decipher(*bytes, GameConst::Current().encryptKey);
    } catch (const XXTEAError&) {
        files.KeepCorruptCopy(path);
        throw;
    }
}

void EncryptedFileStore::SaveGameData(const std::string& path, std::string_view text) {
    try {
        FileManager::Instance().SaveFileBytes(path, Encipher(text, GameConst::Current().encryptKey));
    } catch (const std::exception& error) {
        CLog::Error(std::string("存储本地文件发生异常：") + error.what());
    }
}

std::string EncryptedFileStore::ReadGameData(const std::string& path) {
    try {
        return ReadDataFile(path);
    } catch (const std::exception& error) {
        CLog::Error(std::string("读取本地文件发生异常") + error.what());
        return "";
    }
}

// A disk failure ends in SaveFileBytes' log line and notice; an enciphering error reaches the
// caller.
void EncryptedFileStore::SaveFileByEncrypt(const std::string& path, std::string_view text) {
    FileManager::Instance().SaveFileBytes(path, Encipher(text, GameConst::Current().VexoKey));
}

std::string EncryptedFileStore::ReadFilByEncrypt(const std::string& path) {
    const auto bytes = FileManager::Instance().ReadFileBytes(path);
    return bytes ? Decipher(*bytes, GameConst::Current().VexoKey) : "";
}

void EncryptedFileStore::EncryptFile(const std::string& path) {
    const auto bytes = FileManager::Instance().ReadFileBytes(path);
    // Unlike in the reads, a missing file is an error here. The bytes are enciphered as they are,
    // without text encoding, and a second call enciphers them again.
    if (!bytes)
        throw std::filesystem::filesystem_error("read", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    FileManager::WriteAllAtomic(path,
                                XXTEAHelper::Encrypt(*bytes, std::string_view(GameConst::Current().VexoKey)));
}

std::string EncryptedFileStore::DecryptString(std::span<const std::uint8_t> bytes) {
    return Decipher(bytes, GameConst::Current().VexoKey);
}

void EncryptedFileStore::EncryptAssetPackage(const std::string& path) {
    std::int64_t size = 0;
    // Taken before the header is added and outside the try, so the digest covers the file as it
    // was and an error in it reaches the caller, while later ones are only logged.
    const std::string digest = MD5Utils::MD5File(path, size);
    try {
        // The digest's characters are reversed, as in "ab12" to "21ba", then enciphered, and the
        // first 32 bytes of the result become the header. The old content follows unchanged, so
        // 1000 bytes become 1032; a second call adds another header.
        const std::vector<std::uint8_t> reversed(digest.rbegin(), digest.rend());
        const auto header = XXTEAHelper::Encrypt(reversed, std::string_view(GameConst::Current().VexoKey));
        std::vector<std::uint8_t> content(header.begin(), header.begin() + kAssetHeaderSize);
        const auto previous =
            FileManager::Instance().ReadFileBytes(path).value_or(std::vector<std::uint8_t>{});
        content.insert(content.end(), previous.begin(), previous.end());
        FileManager::WriteAllAtomic(path, content);
    } catch (const std::exception& error) {
        platform::Log::Error("加密文件错误：" + path);
        platform::Log::Error(std::string("异常信息：") + error.what());
    }
}

}  // namespace framework
