#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Record.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "ui/IUILang.h"

namespace ui {

// A text element's localised content: when the object first becomes active, and at every refresh, the text
// shows the source's text for the key. The kinds differ only in their source.
class LangTextBase : public platform::Behaviour, public IUILang {
public:
    std::string key;
    QUELLMOOR_FIELDS(LangTextBase, key)

    void Awake() override;

    std::string Key() const override { return key; }
    // A different key (compared as text) shows its text at once; the current key changes nothing.
    void SetKey(const std::string& newKey) override;
    // The text element's text, or the empty text without one.
    std::string Value() const override;
    void SetValue(const std::string& value) override;
    void Refresh() override;

protected:
    virtual std::string SourceText(const std::string& textKey) const = 0;

private:
    platform::Ref<platform::Text> textTarget_;
};

}  // namespace ui
