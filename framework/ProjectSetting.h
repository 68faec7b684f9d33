#pragma once

#include <optional>
#include <string>

#include "platform/Record.h"

namespace framework {

// The project settings file "ProjectSetting.json": the languages the game ships and its default language.
struct ProjectSetting {
    int langLibrary = 0;  // bit set of the shipped languages (1 << language), -1 for all
    int defaultLang = 0;  // the default language's number
    QUELLMOOR_FIELDS(ProjectSetting, langLibrary, defaultLang)

    // The validated copies, set only by VerifyLangValue.
    int DefaultLang = 0;
    int LangLibrary = 0;

    bool VerifyLangValue();

    // Reads the file's text; raises std::runtime_error for text that is not such an object.
    static ProjectSetting Parse(const std::string& text);
};

}  // namespace framework
