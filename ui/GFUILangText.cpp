/*
 * Fetches the label's text from the framework's table in the current language and turns an absent
 * text into an empty string.
 */
#include "ui/GFUILangText.h"

#include "platform/ComponentRegistry.h"
#include "ui/GameFrameWorkLang.h"

QUELLMOOR_COMPONENT("Quellmoor.GFUILangText", ui::GFUILangText, ui::LangTextBase)

namespace ui {

std::string GFUILangText::SourceText(const std::string& textKey) const {
    return GameFrameWorkLang::Get(textKey).value_or(std::string());
}

}  // namespace ui
