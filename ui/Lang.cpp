/*
 * Both reads ask LangModule at call time and cache nothing, so Value follows a later language
 * change.
 */
#include "ui/Lang.h"

#include "framework/GameFrameEntry.h"
#include "ui/LangModule.h"

namespace ui {

std::string Lang::Value() const {
    return framework::GameFrameEntry::GetModule<LangModule>().Get(key);
}

std::string Lang::GetValue(ELangType type) const {
    return framework::GameFrameEntry::GetModule<LangModule>().Get(key, type);
}

}  // namespace ui
