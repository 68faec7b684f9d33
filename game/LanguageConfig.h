#pragma once

#include <string>

#include "framework/BaseConfig.h"
#include "platform/Record.h"

namespace game {

// A text of the game in each language, keyed by a text id.
struct LanguageConfig : framework::BaseConfig {
    std::string id;
    std::string zh_cn;
    std::string en;
    std::string zh_tw;
    std::string ja;
    std::string ko;
    std::string ru;
    std::string sp;
    std::string fr;
    std::string po;
    std::string ge;
    std::string It;
    std::string Ma;
    std::string In;
    std::string Th;
    QUELLMOOR_FIELDS(LanguageConfig, id, zh_cn, en, zh_tw, ja, ko, ru, sp, fr, po, ge, It, Ma, In, Th)

    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace game
