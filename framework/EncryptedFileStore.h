#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace framework {

// Pairs the enciphered file families with their keys (GameConst): the data-file key for the data managers'
// files and the version table, the general key for everything else. Texts are stored as UTF-8 bytes.
class EncryptedFileStore {
public:
    static constexpr std::size_t kAssetHeaderSize = 32;

    // Data-manager files "<name>.txt" in the player's (perUser) or the game's data folder. Never fail towards
    // the caller: errors are logged, a read then answers "", and an unreadable file is kept aside.
    static void SaveLocalDataFile(std::string_view name, std::string_view text, bool perUser);
    static std::string ReadLocalDataFile(std::string_view name, bool perUser);
    // Copies the data-manager file to "<name>.txt.corrupt" beside it, for a text that deciphered but cannot
    // be taken over, before fresh state overwrites it.
    static void KeepLocalDataFileAside(std::string_view name, bool perUser);
    static void SaveGameData(const std::string& path, std::string_view text);
    static std::string ReadGameData(const std::string& path);

    // General-key files; errors reach the caller.
    static void SaveFileByEncrypt(const std::string& path, std::string_view text);
    static std::string ReadFilByEncrypt(const std::string& path);
    static void EncryptFile(const std::string& path);
    static std::string DecryptString(std::span<const std::uint8_t> bytes);
    // Puts the 32-byte asset-package header in front of the file; readers open such packages at byte 32.
    static void EncryptAssetPackage(const std::string& path);

private:
    static std::string LocalDataPath(std::string_view name, bool perUser);
    static std::string ReadDataFile(const std::string& path);
};

}  // namespace framework
