#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/BaseConfig.h"
#include "platform/Record.h"
#include "ui/ELangType.h"

namespace ui {

// A row of the game's text table "LanguageConfig": a key and one text per language, each empty until read.
struct LangData : framework::BaseConfig {
    std::string id;
    std::string zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th;
    QUELLMOOR_FIELDS(LangData, id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th)

    framework::ConfigKey UniqueID() const override { return id; }
    // The column of a language (0 to 15).
    const std::string& Text(ELangType type) const;
};

// A row of the image table "MLanguageImageConfig": per language the sprite name (index 0) and the atlas name
// (index 1).
struct ImageData : framework::BaseConfig {
    using Names = std::vector<std::string>;
    std::string id;
    Names zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th;
    QUELLMOOR_FIELDS(ImageData, id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th)

    framework::ConfigKey UniqueID() const override { return id; }
    const Names& Images(ELangType type) const;
};

}  // namespace ui
