#pragma once

#include "ui/LangTextBase.h"

namespace ui {

// A plain text element showing the game's text of its key.
class UILangText : public LangTextBase {
protected:
    std::string SourceText(const std::string& textKey) const override;
};

}  // namespace ui
