#include "sdk/CashDataUtility.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/FileManager.h"
#include "framework/FilePathHelper.h"
#include "framework/GamePath.h"
#include "framework/Json.h"
#include "platform/ProcessState.h"

namespace sdk {
namespace {

// The file's record: empty for a text that holds no JSON object; a text that is not JSON at all, or an object
// whose members do not fit the record, is kept aside so that the next save does not destroy it.
template <class T>
T ReadRecord(const std::string& path, const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    T record;
    try {
        if (json.is_discarded()) throw std::runtime_error("not JSON");
        if (json.is_object()) platform::ReadFields(json, record);
        return record;
    } catch (const std::exception& error) {
        framework::CLog::Error("SDK缓存文件无法解析[" + path + "] " + error.what());
        framework::FileManager::Instance().KeepCorruptCopy(path);
        return T{};
    }
}

template <class T>
void Load(const std::string& path, T& record, const char* logPrefix) {
    auto& files = framework::FileManager::Instance();
    if (path.empty() || !files.IsFileExists(path)) return;
    std::string text;
    try {
        text = files.ReadFileText(path);
    } catch (
        const std::exception& error) {  // unreadable, or beyond the read limit: the record stays as it is
        framework::CLog::Error("SDK缓存文件无法读取[" + path + "] " + error.what());
        return;
    }
    framework::CLog::Log(logPrefix + text);
    record = ReadRecord<T>(path, text);
}

template <class T>
void Save(const std::string& path, const T& record, const char* logPrefix) {
    if (path.empty()) return;
    const std::string json = framework::Json::ToJson(record);
    framework::CLog::Log(logPrefix + json);
    framework::FileManager::Instance().SaveFile(path, json);
}

}  // namespace

std::string CashDataUtility::CashDataPath() {
    const std::string game = framework::AppSetting::MineGameName();
    if (!framework::FilePathHelper::IsPlainPathComponent(game)) {
        framework::CLog::Error("游戏名不能用作文件名，已拒绝[" + game + "]");
        return "";
    }
    return framework::GamePath::Instance().UserDataPath() + game + CashDataFileName;
}

std::string CashDataUtility::GlobalCashDataPath() {
    return framework::GamePath::Instance().UserDataPath() + GlobalCashDataFileName;
}

void CashDataUtility::LoadCashData() {
    Load(CashDataPath(), cashData_, "读取SDK数据:");
    Load(GlobalCashDataPath(), globalCashData_, "读取SDK全局数据:");
}

void CashDataUtility::SaveCashData() {
    Save(CashDataPath(), cashData_, "缓存SDK数据:");
}

void CashDataUtility::SaveGlobalCashData() {
    Save(GlobalCashDataPath(), globalCashData_, "缓存SDK全局数据:");
}

QUELLMOOR_PROCESS_STATE(CashDataUtility, [] { CashDataUtility::Reset(); });

void CashDataUtility::Reset() {
    cashData_ = {};
    globalCashData_ = {};
}

}  // namespace sdk
