/*
 * Keeps a number within two bounds and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction along the parent rectangle, passes through SetNormalizedValue and ends
 * in Set, which clamps, stores, redraws and then notifies. Layout works the other way, from
 * normalizedValue to anchors in UpdateVisuals. A press must come before a drag, because it decides
 * the grab offset that later drags subtract.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(Slider::Direction, {{Slider::Direction::LeftToRight, "LeftToRight"},
                                        {Slider::Direction::RightToLeft, "RightToLeft"},
                                        {Slider::Direction::BottomToTop, "BottomToTop"},
                                        {Slider::Direction::TopToBottom, "TopToBottom"}})

namespace {

// Null for a null rect or for a parent that is not a RectTransform; callers then skip the layout
// or the drag.
RectTransform* ParentRect(RectTransform* rect) {
    return rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
}

}  // namespace

RectTransform* Slider::fillRect() const {
    return fillRect_.get(*this);
}
RectTransform* Slider::handleRect() const {
    return handleRect_.get(*this);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_.Set(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_.Set(rect);
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Set returns early when the clamped value is unchanged, yet new bounds still move the handle:
    // 5 in 0..10 sits at 0.5, but in -10..10 at 0.75. Hence the separate UpdateVisuals call.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::Clamp(float value) const {
    // Ordering the bounds first meets std::clamp's precondition even when the minimum is above the
    // maximum.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero, so they count as the start. Swapped bounds work, as both
    // signs cancel: 2.5 between 10 and 0 gives -7.5 / -10 = 0.75.
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue_ + (maxValue_ - minValue_) * value);
}

void Slider::Set(float input, bool sendCallback) {
    const float next = Clamp(input);
    // Stops repeated notifications, and also ends the recursion when a listener sets the same
    // value again.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    // Listeners run last, so one that reads the slider sees the new value and the moved handle.
    if (sendCallback) onValueChanged_.Invoke(next);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int i = axis();
    if (RectTransform* fill = fillRect(); fill && ParentRect(fill)) {
        glm::vec2 aMin(0.0f), aMax(1.0f);
        Image* image = fill->gameObject().GetComponent<Image>();
        // A filled image shows the value by its fill amount, so its rectangle keeps the full 0..1
        // anchors; otherwise the anchor at the far end moves.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            aMin[i] = 1.0f - n;
        } else {
            aMax[i] = n;
        }
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = handleRect(); handle && ParentRect(handle)) {
        glm::vec2 aMin(0.0f), aMax(1.0f);
        // Equal anchors pin the handle to one point on the axis, while the other axis stays
        // stretched over the parent.
        aMin[i] = aMax[i] = reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() &&
           eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ParentRect(handleRect());
    if (!area) area = ParentRect(fillRect());
    const int i = axis();
    if (!area) return;
    const float length = i == 0 ? area->rect().width : area->rect().height;
    if (length <= 0.0f) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    // Measures from the rectangle's minimum corner instead of its local origin.
    local -= glm::vec2(area->rect().x, area->rect().y);
    // With a length of 200, a pointer at 60 and a grab offset of 10, t is 50 / 200 = 0.25; bounds
    // 0..8 then give 2. A reversed direction uses 0.75 and gives 6.
    const float t = std::clamp((local - offset_)[i] / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Clears the offset of an earlier grab, which would otherwise shift a press beside the handle.
    offset_ = glm::vec2(0.0f);
    RectTransform* handle = handleRect();
    const glm::vec2 press = eventData.pointerPressRaycast.screenPosition;
    // Grabbing the handle keeps where it was grabbed; a press elsewhere jumps there.
    if (handle && ParentRect(handle) &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, press, eventData.pressEventCamera())) {
        glm::vec2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, press,
                                                                     eventData.pressEventCamera(), local))
            offset_ = local;
        // Grabbing the handle leaves the value alone until the pointer drags.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The "value" field accessor writes value_ directly, without clamping or notifying, so fields
    // can be loaded in any order; the range is applied here.
    value_ = Clamp(value_);
    UpdateVisuals();
}

std::vector<FieldAccessor> Slider::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(Slider, float, minValue, SetMinValue),
            QUELLMOOR_PROPERTY(Slider, float, maxValue, SetMaxValue),
            QUELLMOOR_PROPERTY(Slider, bool, wholeNumbers, SetWholeNumbers),
            PropertyField<float, Slider>(
                "value", [](const Slider& s) { return s.value_; }, [](Slider& s, float v) { s.value_ = v; }),
            QUELLMOOR_PROPERTY(Slider, Direction, direction, SetDirection),
            QUELLMOOR_TREE_REF(Slider, fillRect, fillRect_),
            QUELLMOOR_TREE_REF(Slider, handleRect, handleRect_)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Slider", platform::Slider, platform::Selectable)
