/*
 * Turns the texts of native callbacks into JSON objects, string maps or a LoginUserData, and
 * loads, saves and deletes two enciphered record files. A load runs in two stages: ReadEnciphered
 * yields the plain text and ReadRecord maps it to a type. Damage found at either stage is logged,
 * the file is kept aside and the caller gets the same answer as for a missing file. A failed save
 * is logged and not reported to the caller. The account file is shared by all games, while the
 * purchase file carries the running game's name.
 */
#include "sdk/Util.h"

#include <exception>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/EncryptedFileStore.h"
#include "framework/FileManager.h"
#include "framework/FilePathHelper.h"
#include "framework/GamePath.h"
#include "framework/Json.h"
#include "platform/AsciiText.h"
#include "platform/Log.h"
#include "sdk/CallbackJson.h"
#include "sdk/SecretMask.h"

namespace sdk {
namespace {

// The deciphered text of a bridge file: absent when there is no file or no text; a file that does not
// decipher is logged and kept aside, so that the next save does not destroy it, and reads as absent.
std::optional<std::string> ReadEnciphered(const std::string& path) {
    // An empty path is what CommodityPath returns for a refused game name, and it reads as no
    // file.
    auto& files = framework::FileManager::Instance();
    if (path.empty() || !files.IsFileExists(path)) return std::nullopt;
    try {
        std::string text = framework::EncryptedFileStore::ReadFilByEncrypt(path);
        // An empty text counts as nothing stored, so it is neither logged nor kept aside.
        if (text.empty()) return std::nullopt;
        return text;
    } catch (const std::exception& error) {
        framework::CLog::Error("读取SDK文件失败[" + path + "] " + error.what());
        files.KeepCorruptCopy(path);
        return std::nullopt;
    }
}

// A bridge file's text mapped to T when it is JSON of the given kind; anything else is logged and kept aside.
template <class T>
std::optional<T> ReadRecord(const std::string& path, const std::string& text, const char* kind) {
    try {
        const auto tree = framework::Json::ToObject(text);
        // Valid JSON of the other kind, such as an object where the purchases need an array, is
        // not mapped and ends in the same failure path as a parse error.
        if (tree && tree->Type == kind) {
            if (auto record = framework::Json::GetT<T>(tree.get())) return record;
        }
    } catch (const std::exception&) {
        // falls through to the unreadable file below
    }
    framework::CLog::Error("SDK文件内容无法解析[" + path + "]");
    framework::FileManager::Instance().KeepCorruptCopy(path);
    return std::nullopt;
}

}  // namespace

// The text is logged through SecretMask before any check, so even a callback that fails to parse
// leaves a trace in the log.
std::optional<Util::Map> Util::DataParse(const Text& data) {
    platform::Log::Info("get callback data: " + SecretMask::CallbackText(data));
    if (!data) return std::nullopt;
    Map parsed = CallbackJson::Parse(*data);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::vector<std::optional<Util::Map>> Util::DataParses(const Text& data) {
    std::vector<std::optional<Map>> result;
    if (!data) return result;
    Map parsed = CallbackJson::Parse(*data);
    if (parsed.is_discarded() || !parsed.is_array()) return result;
    // Elements that are not objects keep their place, so indexes match the native array:
    // [{"a":1},5] gives two entries, the second absent.
    for (auto& element : parsed) {
        if (element.is_object())
            result.emplace_back(std::move(element));
        else
            result.emplace_back(std::nullopt);
    }
    return result;
}

std::string Util::Value(const std::optional<Map>& map, const std::string& key) {
    if (!map) return "";
    auto it = map->find(key);
    return it == map->end() ? "" : CallbackJson::Text(*it);
}

std::optional<std::map<std::string, std::string>> Util::DataParseUserInfo(const Text& data) {
    if (!data) {
        platform::Log::Error("解析登陆用户数据时发生错误Data=异常信息:the text is absent");
        return std::nullopt;
    }
    // The braces are stripped before splitting, so "{id=7, name=Ann}" becomes the pieces "id=7"
    // and " name=Ann"; trimming the key then removes the blank after the comma, while the value is
    // kept exactly as it came.
    const std::string inner(platform::TrimAscii(platform::TrimAscii(*data, "{"), "}"));
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    // The comparison includes the end, so the piece after the last comma is read too; that last
    // round sets start to size + 1, which ends the loop.
    while (start <= inner.size()) {
        std::size_t end = inner.find(',', start);
        if (end == std::string::npos) end = inner.size();
        const std::string piece = inner.substr(start, end - start);
        const auto equals = piece.find('=');
        // Only the first equals sign divides a piece, so "token=a=b" gives the value "a=b". A
        // piece without one is dropped, as is the single empty piece of "{}".
        if (equals != std::string::npos)
            pairs.try_emplace(std::string(platform::TrimAscii(piece.substr(0, equals))),
                              piece.substr(equals + 1));
        start = end + 1;
    }
    return pairs;
}

std::optional<resources::LoginUserData> Util::ResolveUserInfo(const Text& userStr) {
    if (!userStr || userStr->empty()) {
        framework::CLog::Log("Login:用户数据解析失败，用户数据为空");
        return std::nullopt;
    }
    const auto pairs = DataParseUserInfo(userStr);
    if (!pairs) {
        framework::CLog::Log("Login:用户数据解析失败，DataParseUserInfo返回的集合为空！");
        return std::nullopt;
    }
    resources::LoginUserData user;
    platform::ForEachField<resources::LoginUserData>([&](const auto& field) {
        auto it = pairs->find(field.name);
        // A field without a pair becomes an empty string, not an absent value.
        user.*(field.member) = it == pairs->end() ? std::string() : it->second;
    });
    return user;
}

std::string Util::LoginInfoPath() {
    return framework::GamePath::Instance().UserDataPath() + SaveFileName;
}

// A game called "Foo" gets the file name "FooIapCommodity.txt". The name check comes first because
// the name becomes part of a path.
std::string Util::CommodityPath() {
    const std::string game = framework::AppSetting::MineGameName();
    if (!framework::FilePathHelper::IsPlainPathComponent(game)) {
        framework::CLog::Error("游戏名不能用作文件名，已拒绝[" + game + "]");
        return "";
    }
    return framework::GamePath::Instance().UserDataPath() + game + CommoditySaveFileName;
}

std::optional<resources::LoginUserData> Util::ReadLoginUserInfo() {
    const std::string path = LoginInfoPath();
    const auto text = ReadEnciphered(path);
    if (!text) return std::nullopt;
    auto user = ReadRecord<resources::LoginUserData>(path, *text, "object");
    // Cleared on reading as well as on saving, so a password found in the file does not reach the
    // caller.
    if (user) user->password.reset();
    return user;
}

void Util::SaveLoginUserInfo(const resources::LoginUserData& loginUserData) {
    // The password is cleared on a copy, so the caller's record keeps its own.
    resources::LoginUserData stored = loginUserData;
    stored.password.reset();
    try {
        framework::EncryptedFileStore::SaveFileByEncrypt(LoginInfoPath(), framework::Json::ToJson(stored));
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("存储账号文件失败 ") + error.what());
    }
}

void Util::DeleteLoginInfo() {
    framework::FileManager::Instance().DelFile(LoginInfoPath());
}

std::vector<Commodity> Util::ReadCommodityInfo() {
    const std::string path = CommodityPath();
    const auto text = ReadEnciphered(path);
    if (!text) return {};
    return ReadRecord<std::vector<Commodity>>(path, *text, "array").value_or(std::vector<Commodity>{});
}

void Util::SaveCommodityInfo(const std::vector<Commodity>& commodities) {
    const std::string path = CommodityPath();
    // CommodityPath has already logged the refused name, so the save is dropped without a second
    // message.
    if (path.empty()) return;
    try {
        framework::EncryptedFileStore::SaveFileByEncrypt(path, framework::Json::ToJson(commodities));
    } catch (const std::exception& error) {
        framework::CLog::Error(std::string("存储购买记录失败 ") + error.what());
    }
}

void Util::DeleteCommodityInfo() {
    const std::string path = CommodityPath();
    if (!path.empty()) framework::FileManager::Instance().DelFile(path);
}

// Removes the purchases of the running game only; files saved under other game names stay.
void Util::DeleteSDKCashInfo() {
    DeleteCommodityInfo();
    DeleteLoginInfo();
}

}  // namespace sdk
