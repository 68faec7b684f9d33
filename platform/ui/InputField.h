#pragma once

#include <string>

#include "platform/Delegate.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

// A one-line (or multi-line) text entry: selecting it focuses it, typed text is appended (within the
// character limit and what the content type allows), backspace deletes, return ends a single-line edit,
// and leaving it ends the edit. Its text shows in its text component (as asterisks for passwords and PINs)
// and the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& text() const { return text_; }
    // Cut to the limit and to what the content type allows; reports the change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // 0: no limit. Counted in characters, not bytes.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);
    bool isFocused() const { return focused_; }

    Event<void(const std::string&)>& onValueChanged() { return onValueChanged_; }
    Event<void(const std::string&)>& onEndEdit() { return onEndEdit_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    std::string Validated(const std::string& text) const;
    bool Accepts(const std::string& before, char32_t c) const;
    void Apply(const std::string& text, bool sendCallback);
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    TreeRef<Text> textComponent_;
    TreeRef<Graphic> placeholder_;
    bool focused_ = false;
    Event<void(const std::string&)> onValueChanged_;
    Event<void(const std::string&)> onEndEdit_;
};

}  // namespace platform
