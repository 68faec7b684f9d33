/*
 * Fills and queries one shared map of replacement names. LoadKeywords reads the file's bytes,
 * AddEnciphered deciphers them and AddEntries parses the text into the map, where GetValue looks
 * names up. Loading only adds entries, so Clear must come first if changed replacements are to
 * take effect.
 */
#include "resources/KeywordEncryption.h"

#include "framework/CLog.h"
#include "framework/EngineFolders.h"
#include "framework/FileManager.h"
#include "framework/GameConst.h"
#include "framework/GamePath.h"
#include "framework/StringTools.h"
#include "platform/AsciiText.h"
#include "platform/ProcessState.h"

namespace resources {
namespace {}  // namespace

// A function-local static is built on first use, so the table also works when called during the
// static initialisation of another source file.
std::map<std::string, std::string>& KeywordEncryption::Table() {
    static std::map<std::string, std::string> table;
    return table;
}

std::string KeywordEncryption::GetValue(const std::string& name) {
    const auto& table = Table();
    const auto it = table.find(name);
    return it == table.end() ? name : it->second;
}

std::string KeywordEncryption::TablePath() {
    return framework::EngineFolders::Current().streamingAssetsPath + "/" +
           framework::GamePath::PlatformFolder + "/" + framework::GameConst::Current().KeywordEncryption;
}

void KeywordEncryption::AddEntries(std::string_view text) {
    const auto lines = framework::StringTools::SplitStr(text, '\n');
    if (!lines) return;
    auto& table = Table();
    for (const auto& line : *lines) {
        const auto parts = framework::StringTools::SplitStr(line, '|');
        // A malformed line is skipped without ending the load. "ui|a1\r" maps ui to a1, while "ui"
        // and "a|b|c" add nothing.
        if (!parts || parts->size() != 2) continue;
        table.emplace((*parts)[0], std::string(platform::TrimAscii((*parts)[1], " \r\n")));
    }
}

void KeywordEncryption::AddEnciphered(const std::vector<std::uint8_t>& bytes) {
    AddEntries(framework::FileManager::Instance().DecryptString(bytes));
}

platform::Routine KeywordEncryption::LoadKeywords() {
    auto& files = framework::FileManager::Instance();
    // A missing table leaves every name standing for itself; nothing is logged.
    try {
        const auto bytes = files.ReadFileBytes(TablePath());
        if (!bytes) co_return;
        AddEnciphered(*bytes);
    } catch (const std::exception& error) {
        // The error stops here, so the routine still completes. Deciphering comes before parsing,
        // so a decipher error leaves the table as it was.
        framework::CLog::Error(std::string("关键字表解密失败：") + error.what());
    }
    co_return;
}

QUELLMOOR_PROCESS_STATE(KeywordEncryption, [] { KeywordEncryption::Clear(); });

void KeywordEncryption::Clear() {
    Table().clear();
}

}  // namespace resources
