#pragma once

#include <string>
#include <vector>

#include "platform/Delegate.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIAssets.h"

namespace platform {

class Canvas;
class Image;
class RectTransform;
class Text;

// A choice among options: the caption shows the chosen one; a click opens a list built from the template
// (a copy of it, with one copy of its toggle item per option) above everything, with a blocker behind it
// that closes it; choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpriteRef image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    // Empties the list and sets the value to 0.
    void ClearOptions();
    int value() const { return value_; }
    // Clamped to the options; reports a change.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* rect);
    Text* captionText() const;
    void SetCaptionText(Text* text);
    Image* captionImage() const;
    void SetCaptionImage(Image* image);
    Text* itemText() const;
    void SetItemText(Text* text);
    Image* itemImage() const;
    void SetItemImage(Image* image);
    Event<void(int)>& onValueChanged() { return onValueChanged_; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    void Set(int value, bool sendCallback);
    SceneObject* MakeBlocker(Canvas& root);

    std::vector<OptionData> options_;
    int value_ = 0;
    TreeRef<RectTransform> template_;
    TreeRef<Text> captionText_;
    TreeRef<Image> captionImage_;
    TreeRef<Text> itemText_;
    TreeRef<Image> itemImage_;
    Event<void(int)> onValueChanged_;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace platform
