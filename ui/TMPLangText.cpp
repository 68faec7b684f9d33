/*
 * Registers the component and answers its base's request for a key's text by asking the LangModule
 * on every call.
 */
#include "ui/TMPLangText.h"

#include "framework/GameFrameEntry.h"
#include "platform/ComponentRegistry.h"
#include "ui/LangModule.h"

QUELLMOOR_COMPONENT("Quellmoor.TMPLangText", ui::TMPLangText, ui::LangTextBase)

namespace ui {

std::string TMPLangText::SourceText(const std::string& textKey) const {
    return framework::GameFrameEntry::GetModule<LangModule>().Get(textKey);
}

}  // namespace ui
