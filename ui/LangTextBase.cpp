/*
 * Copies the source's text for the key into the Text component beside it. Refresh looks the key up
 * again, which SetKey skips for an unchanged key.
 */
#include "ui/LangTextBase.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

QUELLMOOR_COMPONENT("Quellmoor.LangTextBase", ui::LangTextBase, platform::Behaviour)

namespace ui {

void LangTextBase::Awake() {
    textTarget_ = GetComponent<platform::Text>();
    SetValue(SourceText(key));
}

void LangTextBase::SetKey(const std::string& newKey) {
    if (newKey == key) return;
    key = newKey;
    SetValue(SourceText(key));
}

std::string LangTextBase::Value() const {
    return textTarget_ ? textTarget_->text() : std::string();
}

void LangTextBase::SetValue(const std::string& value) {
    // Looked up again when still unset, so a value can be set before Awake.
    if (!textTarget_) textTarget_ = GetComponent<platform::Text>();
    if (textTarget_) textTarget_->SetText(value);
}

void LangTextBase::Refresh() {
    SetValue(SourceText(key));
}

}  // namespace ui
