#pragma once

#include "ui/LangTextBase.h"

namespace ui {

// A plain text element showing the framework's text of its key.
class GFUILangText : public LangTextBase {
protected:
    // A row without a text in the current language shows nothing.
    std::string SourceText(const std::string& textKey) const override;
};

}  // namespace ui
