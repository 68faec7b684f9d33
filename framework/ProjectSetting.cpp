/*
 * Parses the language settings from JSON and checks them in a separate step: Parse leaves
 * DefaultLang and LangLibrary at 0, and VerifyLangValue fills them only when both values pass.
 */
#include "framework/ProjectSetting.h"

#include "framework/CLog.h"

namespace framework {

bool ProjectSetting::VerifyLangValue() {
    if (defaultLang < 0 || defaultLang > 14) {
        CLog::Log("DefaultLang格式错误");
        return false;
    }
    // -1 skips the range check; 0 is refused, and so is 32767, the value with all fifteen bits 0
    // to 14 set.
    if (langLibrary != -1 && (langLibrary < 1 || langLibrary > 32766)) {
        CLog::Log("LangLibrary格式错误" + std::to_string(langLibrary));
        return false;
    }
    DefaultLang = defaultLang;
    LangLibrary = langLibrary;
    return true;
}

ProjectSetting ProjectSetting::Parse(const std::string& text) {
    ProjectSetting setting;
    try {
        platform::ReadFields(nlohmann::json::parse(text), setting);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(error.what());
    }
    return setting;
}

}  // namespace framework
