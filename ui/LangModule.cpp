/*
 * Picks the game's language and answers text and image lookups by key. SetLocalLangLibrary makes
 * the start-up choice through GetAPPLangType, which also fills the statics that SetLangType and
 * CheckIsChinaPhone read. A lookup first gives LoadLangData or LoadLangImageData the chance to
 * read its table, then finds the row and takes the language's column. Lookups without a language
 * argument use langType_; LangTypeStatic carries the language for static code.
 */
#include "ui/LangModule.h"

#include <array>
#include <utility>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/ConfigRead.h"
#include "framework/GlobalData.h"
#include "framework/SdkBridge.h"
#include "framework/TypeRegistration.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "ui/UIModuleLink.h"

namespace ui {

QUELLMOOR_REGISTER_TYPE(LangModule, framework::GameFrameModule);

namespace {

using framework::CLog;
using framework::Utility::Text;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The two can differ only for an unlisted code, where language is the default and testedBit is
// English.
struct LocaleLanguage {
    ELangType language;
    ELangType testedBit;
};

// The device's locale code as the native side reports it: the language it stands for and the library bit
// tested for it; codes of no listed language choose the default language and test English.
LocaleLanguage FromLocaleCode(int code, ELangType defaultType) {
    static constexpr std::array<std::pair<int, ELangType>, 17> kCodes = {{
        {0, ELangType::EN},
        {1, ELangType::ZH_CN},
        {2, ELangType::ZH_TW},
        {3, ELangType::Fr},
        {4, ELangType::It},
        {5, ELangType::Ge},
        {6, ELangType::SP},
        {7, ELangType::SP},
        {9, ELangType::RU},
        {10, ELangType::KO},
        {11, ELangType::JA},
        {13, ELangType::Po},
        {14, ELangType::AR},
        {22, ELangType::In},
        {23, ELangType::Vi},
        {25, ELangType::Ma},
        {26, ELangType::Th},
    }};
    // Codes 6 and 7 both give SP; code 8 has no entry and ends at the default below.
    for (const auto& [known, language] : kCodes)
        if (known == code) return {language, language};
    return {defaultType, ELangType::EN};
}

template <class Table, class Row>
void AddRows(Table& table, std::vector<Row> rows, const char* tableName) {
    for (auto& row : rows) {
        // The first row of a key wins; a later duplicate is logged and dropped, and the remaining
        // rows still load.
        if (table.contains(row.id)) {
            CLog::Error(std::string("表[") + tableName + "]中有相同键(" + row.id + ")");
            continue;
        }
        // The key is copied out first because row.id moves away with the row.
        std::string key = row.id;
        table.emplace(std::move(key), std::move(row));
    }
}

}  // namespace

void LangModule::Init() {
    langDataDict_.clear();
    imageDataDict_.clear();
    // This points into the table just cleared, so it must be reset along with it.
    lastLangData_ = nullptr;
    FinishInit();
}

void LangModule::Shutdown() {
    langDataDict_.clear();
    lastLangData_ = nullptr;
}

std::string LangModule::Get(const std::string& key) {
    // A missing key comes back as the key itself and goes through the line-break rule too.
    return ReplaceEscapedLineBreaks(Get(key, langType_));
}

std::string LangModule::Get(const std::string& key, ELangType type) {
    LoadLangData();
    const auto it = langDataDict_.find(key);
    // The address stays good while rows are added, since std::map does not move its nodes;
    // replacing or clearing the table ends it.
    lastLangData_ = it == langDataDict_.end() ? nullptr : &it->second;
    // The language is tested before Text, which indexes its column table directly. A key without a
    // row, say "ok", returns "ok".
    if (!lastLangData_ || !IsLangType(static_cast<int>(type))) return key;
    return lastLangData_->Text(type);
}

void LangModule::SetLangData(std::optional<LangTable> table) {
    if (table) {
        langDataDict_ = std::move(*table);
        // The old rows are gone after the assignment, so a remembered row would dangle.
        lastLangData_ = nullptr;
    }
    // Keeps LoadLangData from reading the configuration table on the next lookup.
    isLangDataLoaded_ = true;
}

const std::vector<std::string>& LangModule::GetImageData(const std::string& key) {
    return GetImageData(key, langType_);
}

// The result refers to a table row or to the module's own pair of empty names, so it must not be
// kept across SetImageData or Init.
const std::vector<std::string>& LangModule::GetImageData(const std::string& key, ELangType type) {
    LoadLangImageData();
    const auto it = imageDataDict_.find(key);
    if (it == imageDataDict_.end() || !IsLangType(static_cast<int>(type))) return defaultImageData_;
    return it->second.Images(type);
}

void LangModule::SetImageData(ImageTable table) {
    imageDataDict_ = std::move(table);
    isImageDataLoaded_ = true;
}

void LangModule::SetLangType(ELangType type) {
    // Choosing the current language again neither stores nor refreshes anything.
    if (type == langType_) return;
    if (!LibraryContains(LangLibraryStatic, type)) {
        CLog::LogCode("当前选择的语言，本地没有相应的语言库，即将使用默认语言");
        langType_ = DefaultLangTypeStatic;
        return;
    }
    // Both copies change before RefreshLang, so that texts looked up during the refresh already
    // come in the new language.
    langType_ = type;
    LangTypeStatic = type;
    UIModuleLink::RefreshLang();
    platform::PlayerPrefs::SetInt(kLangTypeKey, static_cast<int>(type));
    platform::PlayerPrefs::Save();
    CLog::LogCode(Text::Format("主动设置语言={0}", LangTypeName(type)));
}

void LangModule::SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultType) {
    framework::GlobalData::appDefaultLangType = static_cast<std::int32_t>(defaultType);
    framework::GlobalData::localELangLibrary = static_cast<std::int32_t>(library);
    langType_ = GetAPPLangType(library, defaultType);
    // Must follow GetAPPLangType, which sets the LangTypeStatic that this check reads.
    CheckIsChinaPhone();
}

// Order of choice: a valid stored language, then the device's locale if nothing is stored, with
// the default as fallback. Valid project settings replace both arguments before that.
ELangType LangModule::GetAPPLangType(LocalELangLibrary library, ELangType defaultType) {
    auto& setting = framework::AppSetting::MutablePSetting();
    if (setting && setting->VerifyLangValue()) {
        defaultType = static_cast<ELangType>(setting->DefaultLang);
        library = static_cast<LocalELangLibrary>(setting->LangLibrary);
        CLog::Log(Text::Format("使用工程配置文件里面填写的语言设置：DefaultLang=[{0}] LangLibrary=[{1}]",
                               LangTypeName(defaultType), LibraryName(library)));
    }
    // Set after the settings had their say, so SetLangType later tests against the library in
    // force.
    LangLibraryStatic = library;
    DefaultLangTypeStatic = defaultType;

    // Languages are numbered from 0, so -1 can stand for "nothing stored".
    const int stored = platform::PlayerPrefs::GetInt(kLangTypeKey, -1);
    CLog::LogCode(Text::Format("检查APP 是否主动设置过语言=[{0}]", TrueFalse(stored != -1)));
    ELangType result = defaultType;
    if (stored != -1) {
        CLog::LogCode("APP主动设置的语言:" + std::to_string(stored));
        // A stored value that names no language (a damaged or foreign preference) means the default.
        if (IsLangType(stored))
            result = static_cast<ELangType>(stored);
        else
            CLog::Warning("APP主动设置的语言无效，使用默认语言：" + LangTypeName(defaultType));
    } else {
        const int code = framework::SdkBridge::Get().GetLocaleLanguageCode();
        CLog::LogCode("系统语言：" + std::to_string(code));
        const LocaleLanguage found = FromLocaleCode(code, defaultType);
        result = found.language;
        if (result == defaultType) CLog::LogCode("不属于5大语言，使用默认语言：" + LangTypeName(defaultType));
        // Example: code 1 gives ZH_CN. If the library holds only ZH_TW and EN and the default is
        // EN, the result first falls to EN and then becomes ZH_TW. Without ZH_TW it stays EN.
        if (!LibraryContains(library, found.testedBit)) {
            platform::Log::Info(Text::Format("本地未配置{0}语言库，准备回退到默认语言库--{1}",
                                             LibraryName(LangBit(found.testedBit)),
                                             LangTypeName(defaultType)));
            result = defaultType;
            if (found.testedBit == ELangType::ZH_CN && LibraryContains(library, ELangType::ZH_TW)) {
                platform::Log::Info("本地配置繁体语言库，简体手机使用繁体语言库");
                result = ELangType::ZH_TW;
            }
            CLog::LogCode(Text::Format("本地版本库没有当前语言[{0}]：回退到默认语言[{1}]",
                                       LibraryName(LangBit(found.testedBit)), LangTypeName(result)));
        }
    }
    LangTypeStatic = result;
    CLog::LogCode("APP语言环境为:" + LangTypeName(result));
    return result;
}

bool LangModule::CheckIsChinaPhone() {
    const bool chineseRegion = framework::SdkBridge::Get().GetSystemLanguage() == 1;
    const bool chineseLanguage = LangTypeStatic == ELangType::ZH_CN;
    platform::Log::Info(std::string("是否为简体地区：") + TrueFalse(chineseRegion));
    platform::Log::Info(std::string("是否为简体语言：") + TrueFalse(chineseLanguage));
    // The flag is only ever lowered here: once a check has seen another region or language, a
    // later switch to ZH_CN does not raise it again.
    if (!chineseRegion || !chineseLanguage) IsChinaPhone = false;
    return IsChinaPhone;
}

QUELLMOOR_PROCESS_STATE(LangModule, [] { LangModule::ResetStatics(); });

// These values repeat the initialisers in the header, so change both together.
void LangModule::ResetStatics() {
    LangTypeStatic = ELangType::ZH_CN;
    DefaultLangTypeStatic = ELangType::EN;
    LangLibraryStatic = static_cast<LocalELangLibrary>(0);
    IsChinaPhone = true;
}

void LangModule::LoadLangData() {
    if (isLangDataLoaded_) return;
    // Returns without setting the flag, so the next lookup tries again once the resource is there.
    // Past this point the flag is set even when no rows come back, and the read is not repeated.
    if (!framework::ConfigRead::configRes) {
        CLog::Error("Lang:配置文件AB资源为null");
        return;
    }
    CLog::Log("Lang:设置多语言数据");
    auto rows = framework::ConfigRead::ReadConfigList<LangData>("LanguageConfig");
    if (rows) AddRows(langDataDict_, std::move(*rows), "语言表");
    isLangDataLoaded_ = true;
}

void LangModule::LoadLangImageData() {
    // Same rule as for the texts: a missing resource leaves the flag unset, one attempted read
    // sets it.
    if (isImageDataLoaded_) return;
    if (!framework::ConfigRead::configRes) {
        CLog::Error("Lang:配置文件AB资源为null");
        return;
    }
    CLog::Log("Lang:设置多语言数据图片");
    auto rows = framework::ConfigRead::ReadConfigList<ImageData>("MLanguageImageConfig");
    if (rows) AddRows(imageDataDict_, std::move(*rows), "多语言图片表");
    isImageDataLoaded_ = true;
}

}  // namespace ui
