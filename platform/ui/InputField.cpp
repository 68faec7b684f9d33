/*
 * Holds an editable text, filters it and shows it in a label. Changes made by setters and typing
 * go through Apply, which has Validated test each character with Accepts, then refreshes the label
 * and notifies listeners. A click or selection sets the focus flag, and only while it is set does
 * OnUpdateSelected take typed characters. Submitting, deselecting or disabling the field ends the
 * edit through DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include <vector>

#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIInputSource.h"

namespace platform {

QUELLMOOR_JSON_ENUM(InputField::ContentType, {{InputField::ContentType::Standard, "Standard"},
                                              {InputField::ContentType::Autocorrected, "Autocorrected"},
                                              {InputField::ContentType::IntegerNumber, "IntegerNumber"},
                                              {InputField::ContentType::DecimalNumber, "DecimalNumber"},
                                              {InputField::ContentType::Alphanumeric, "Alphanumeric"},
                                              {InputField::ContentType::Name, "Name"},
                                              {InputField::ContentType::EmailAddress, "EmailAddress"},
                                              {InputField::ContentType::Password, "Password"},
                                              {InputField::ContentType::Pin, "Pin"}})
QUELLMOOR_JSON_ENUM(InputField::LineType, {{InputField::LineType::SingleLine, "SingleLine"},
                                           {InputField::LineType::MultiLineSubmit, "MultiLineSubmit"},
                                           {InputField::LineType::MultiLineNewline, "MultiLineNewline"}})

namespace {

// The text split into its characters, each kept as its UTF-8 bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 shifted right by 5 is 6, so two bytes. A stray byte
        // counts as one character, which keeps the loop moving.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off at the end of the text takes just the bytes that are left.
        length = std::min(length, text.size() - i);
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

char32_t Codepoint(const std::string& character) {
    const auto c = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return c;
    // The mask strips the length bits from the lead byte. For the bytes C3 A9 it leaves 3, and 3
    // shifted by 6 plus 0x29 gives 0xE9. The character must not be empty.
    char32_t cp = c & (0x7F >> character.size());
    for (std::size_t k = 1; k < character.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
    return cp;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    // Everything outside ASCII counts as a letter, so accented and non-Latin names pass, but so do
    // symbols from that range.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0x80;
}

}  // namespace

Text* InputField::textComponent() const {
    return textComponent_.get(*this);
}
Graphic* InputField::placeholder() const {
    return placeholder_.get(*this);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_.Set(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_.Set(placeholder);
    UpdateLabel();
}

// Decides on one character given the text accepted before it, which is how the rules on position
// work. The character limit is left to the callers.
bool InputField::Accepts(const std::string& before, char32_t c) const {
    // Line breaks depend on the line type alone and are settled before the content type is looked
    // at.
    if (c == U'\n') return lineType_ == LineType::MultiLineNewline;
    if (c < U' ') return false;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && before.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && before.empty()) ||
                   (c == U'.' && before.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Name:
            // A space is refused at the start and after another space.
            return IsLetter(c) || (c == U' ' && !before.empty() && before.back() != ' ') || c == U'\'';
        case ContentType::EmailAddress:
            return IsDigit(c) || IsLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
    }
    return true;
}

// Refused characters are dropped and the rest is kept: as a decimal number, "1-2.5.3" becomes
// "12.53". The limit counts accepted characters, not bytes.
std::string InputField::Validated(const std::string& text) const {
    std::string out;
    int count = 0;
    for (const std::string& character : Characters(text)) {
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (!Accepts(out, Codepoint(character))) continue;
        out += character;
        ++count;
    }
    return out;
}

void InputField::Apply(const std::string& text, bool sendCallback) {
    const std::string next = Validated(text);
    // Unchanged text stops here, so listeners hear only of real changes.
    if (next == text_) return;
    text_ = next;
    UpdateLabel();
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::SetText(const std::string& text) {
    Apply(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Apply(text, false);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means no limit. Applying the present text again then cuts
    // it to the new limit and notifies listeners if it got shorter.
    characterLimit_ = std::max(0, limit);
    Apply(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // The present text is filtered by the new rules: "ab12" turned into a pin becomes "12".
    Apply(text_, true);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent()) {
        const bool hidden = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        // One star stands for each character, not for each byte, so the label shows the true
        // length.
        label->SetText(hidden ? std::string(Characters(text_).size(), '*') : text_);
        label->SetSupportRichText(false);
    }
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || readOnly_) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // The flag is cleared before the callback, so a second call, such as a deselection after a
    // submit, doesn't report the same edit again.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    EventSystem* system = eventData.eventSystem();
    const UIInputSource* input = system ? system->input() : nullptr;
    if (!input) return;
    // Typed characters are collected in a copy and applied together, so listeners get at most one
    // change per event.
    std::string next = text_;
    for (const std::string& character : Characters(input->inputString())) {
        if (character == "\b") {
            auto chars = Characters(next);
            // Removes all bytes of the last character, so no partial sequence stays behind.
            if (!chars.empty()) next.resize(next.size() - chars.back().size());
            continue;
        }
        if ((character == "\n" || character == "\r") && lineType_ != LineType::MultiLineNewline) {
            // The text is applied before the edit ends so that the end callback receives the
            // finished text. Input after the line break is dropped.
            Apply(next, true);
            DeactivateInputField();
            eventData.Use();
            return;
        }
        const int count = static_cast<int>(Characters(next).size());
        // Skips the character but goes on reading, since a later backspace may make room again.
        if (characterLimit_ > 0 && count >= characterLimit_) continue;
        if (Accepts(next, Codepoint(character))) next += character == "\r" ? "\n" : character;
    }
    Apply(next, true);
    eventData.Use();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Switching the field off during an edit still reports its end.
    DeactivateInputField();
    Selectable::OnDisable();
}

std::vector<FieldAccessor> InputField::ObjectTreeFields() {
    // Loading writes the text directly, without filter, callback or label update; OnEnable brings
    // the label up to date.
    return {PropertyField<std::string, InputField>(
                "text", [](const InputField& f) { return f.text_; },
                [](InputField& f, const std::string& t) { f.text_ = t; }),
            QUELLMOOR_PROPERTY(InputField, int, characterLimit, SetCharacterLimit),
            QUELLMOOR_PROPERTY(InputField, ContentType, contentType, SetContentType),
            QUELLMOOR_PROPERTY(InputField, LineType, lineType, SetLineType),
            QUELLMOOR_PROPERTY(InputField, bool, readOnly, SetReadOnly),
            QUELLMOOR_TREE_REF(InputField, textComponent, textComponent_),
            QUELLMOOR_TREE_REF(InputField, placeholder, placeholder_)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.InputField", platform::InputField, platform::Selectable)
