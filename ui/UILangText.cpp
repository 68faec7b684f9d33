/*
 * Supplies a text element's wording by asking the language module for the key on each call,
 * keeping no copy.
 */
#include "ui/UILangText.h"

#include "framework/GameFrameEntry.h"
#include "platform/ComponentRegistry.h"
#include "ui/LangModule.h"

QUELLMOOR_COMPONENT("Quellmoor.UILangText", ui::UILangText, ui::LangTextBase)

namespace ui {

std::string UILangText::SourceText(const std::string& textKey) const {
    return framework::GameFrameEntry::GetModule<LangModule>().Get(textKey);
}

}  // namespace ui
