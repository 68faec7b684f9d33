/*
 * Keeps keyed preference entries in memory and moves them between a map and a JSON file. OnInit
 * creates the map and then fills it from disk; after that the getters read through Find and the
 * setters write through SetValue, without touching the file. A change reaches the disk only when
 * OnSave runs. The engaged state of the optional map is what marks the store as usable, so the
 * accessors test it before they look anything up.
 */
#include "framework/UserDataPrefs.h"

#include <stdexcept>

#include "framework/CLog.h"
#include "framework/FileManager.h"
#include "framework/GameConst.h"
#include "framework/GamePath.h"
#include "framework/Json.h"
#include "platform/ProcessState.h"

namespace framework {
namespace {

// The store's record; valid JSON of another shape ({"UserDataList": 5}, [1, 2], "abc") is as unreadable as
// damaged text and raises std::invalid_argument.
std::optional<UserData> ReadRecord(const std::string& text) {
    // A blank file counts as an empty store, not as damage: Load then logs nothing and keeps no
    // copy.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    const auto tree = Json::ToObject(text);
    if (!tree) throw std::invalid_argument("not JSON");
    const JsonData* list = tree->Type == DataType::OBJECT ? tree->Get("UserDataList") : nullptr;
    // Load dereferences UserDataList without a test of its own, so a record without the array has
    // to be refused here.
    if (!list || list->Type != DataType::ARRAY) throw std::invalid_argument("no \"UserDataList\" array");
    return Json::GetT<UserData>(tree.get());
}

}  // namespace

void UserDataPrefs::OnInit() {
    if (isInitialized_) {
        CLog::LogCode("UserDataPrefs已经初始化");
        return;
    }
    // The map must exist before Load, which writes straight into it. If loading fails, the empty
    // map stays and the store works from defaults.
    isInitialized_ = true;
    userVariables_.emplace();
    Load();
}

std::string UserDataPrefs::FilePath() {
    return GamePath::Instance().UserDataPath() + GameConst::Current().UserDataFileName;
}

void UserDataPrefs::Load() {
    const std::string path = FilePath();
    auto& files = FileManager::Instance();
    if (!files.IsFileExists(path)) return;
    // Declared outside the try block so that text which was read but could not be parsed is still
    // at hand below.
    std::string text;
    std::optional<UserData> record;
    try {
        text = files.ReadFileText(path);
        record = ReadRecord(text);
    } catch (const std::exception& error) {
        CLog::Error(std::string("UserData读取失败：") + error.what());
    }
    if (!record) {
        // What cannot be read now would be overwritten by the next save: keep it aside first.
        if (text.find_first_not_of(" \t\r\n") != std::string::npos) files.KeepCorruptCopy(path);
        return;
    }
    // Entries with an empty key are dropped, and of two with the same key the later wins: IntVar 1
    // followed by IntVar 2 under "a" leaves 2. std::move is only a cast, so entry.Key is still
    // intact when the map copies it.
    for (auto& entry : *record->UserDataList)
        if (!entry.Key.empty()) (*userVariables_)[entry.Key] = std::move(entry);
}

void UserDataPrefs::OnSave() {
    if (!userVariables_) return;
    UserData record;
    // An empty store must still carry a list, both for push_back and because ReadRecord refuses a
    // record without one.
    record.UserDataList.emplace();
    for (const auto& [key, entry] : *userVariables_) record.UserDataList->push_back(entry);
    FileManager::Instance().SaveFile(FilePath(), Json::ToJson(record), true);
}

// The pointer leads into the map itself. It survives the insertion of other keys but dangles once
// its entry is deleted or the store is reset.
const UserVariable* UserDataPrefs::Find(const std::string& key) {
    if (!userVariables_) return nullptr;
    const auto it = userVariables_->find(key);
    return it == userVariables_->end() ? nullptr : &it->second;
}

// An entry made by SetInt or SetFloat has no text, so the default is answered; a stored empty text
// is answered as it is.
std::string UserDataPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const UserVariable* entry = Find(key);
    return entry && entry->StrVar ? *entry->StrVar : defaultValue;
}

// The default applies only when the key is missing. After SetString("a", "x"), GetInt("a", 7)
// gives 0, the slot's initial value.
std::int32_t UserDataPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    const UserVariable* entry = Find(key);
    return entry ? entry->IntVar : defaultValue;
}

float UserDataPrefs::GetFloat(const std::string& key, float defaultValue) {
    const UserVariable* entry = Find(key);
    return entry ? entry->FloatVar : defaultValue;
}

template <class V>
void UserDataPrefs::SetValue(const std::string& key, const V& value) {
    if (!userVariables_ || key.empty()) return;
    auto it = userVariables_->find(key);
    if (it == userVariables_->end()) {
        userVariables_->emplace(key, UserVariable::BuildVariable(key, value));
        return;
    }
    // V picks the slot to overwrite; the other two keep their values, so one key can hold a text
    // and a number together.
    if constexpr (std::is_same_v<V, float>)
        it->second.FloatVar = value;
    else if constexpr (std::is_same_v<V, std::int32_t>)
        it->second.IntVar = value;
    else
        it->second.StrVar = value;
}

// An absent text leaves an existing entry as it was; it does not delete it.
void UserDataPrefs::SetString(const std::string& key, const std::optional<std::string>& text) {
    if (text) SetValue(key, *text);
}

void UserDataPrefs::SetInt(const std::string& key, std::int32_t value) {
    SetValue(key, value);
}

void UserDataPrefs::SetFloat(const std::string& key, float value) {
    SetValue(key, value);
}

bool UserDataPrefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void UserDataPrefs::DeleteKey(const std::string& key) {
    if (userVariables_) userVariables_->erase(key);
}

// The map stays engaged, so setters still work and the next OnSave writes an empty list.
void UserDataPrefs::DeleteAll() {
    if (userVariables_) userVariables_->clear();
}

QUELLMOOR_PROCESS_STATE(UserDataPrefs, [] { UserDataPrefs::Reset(); });

// Unsaved changes are lost but the file stays. With the flag cleared, the next OnInit loads from
// disk again.
void UserDataPrefs::Reset() {
    userVariables_.reset();
    isInitialized_ = false;
}

}  // namespace framework
