#pragma once

#include "ui/LangTextBase.h"

namespace ui {

// A rich text element showing the game's text of its key. The engine's text element renders rich text
// itself, so this kind targets the same element as UILangText.
class TMPLangText : public LangTextBase {
protected:
    std::string SourceText(const std::string& textKey) const override;
};

}  // namespace ui
