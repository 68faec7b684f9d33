#pragma once

#include <glm/glm.hpp>

#include "platform/Delegate.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Image;
class RectTransform;

// A value between a minimum and a maximum (whole numbers if asked), shown by a fill rectangle stretched
// from one end of its parent and a handle anchored at the value, and set by pressing and dragging along
// the handle's (or else the fill's) parent rectangle.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);
    Event<void(float)>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    bool MayDrag(const PointerEventData& eventData) const;
    float Clamp(float value) const;
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    TreeRef<RectTransform> fillRect_;
    TreeRef<RectTransform> handleRect_;
    glm::vec2 offset_{0.0f};
    Event<void(float)> onValueChanged_;
};

}  // namespace platform
