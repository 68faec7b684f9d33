#pragma once

#include <glm/glm.hpp>

#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/TreeRef.h"

namespace platform {

class RectTransform;
struct FieldAccessor;

// A content rectangle moved inside a viewport by dragging and by the wheel, horizontally and/or
// vertically: unrestricted, clamped to the viewport, or pulled back elastically; after a drag it glides on
// with its velocity, slowing down. onValueChanged reports the normalised position (0 to 1 per axis, 0 at
// the left and bottom) whenever content, viewport or position changed in a frame.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    // The viewport, or the scroll rect's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    RectTransform* viewRect() const;
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of the velocity left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    const glm::vec2& velocity() const { return velocity_; }
    void SetVelocity(const glm::vec2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(const glm::vec2& position);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    Event<void(glm::vec2)>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
        glm::vec2 center() const { return (min + max) * 0.5f; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    void UpdateBounds();
    Bounds ContentBounds() const;
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis);
    void UpdatePrevious();

    TreeRef<RectTransform> content_;
    TreeRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Event<void(glm::vec2)> onValueChanged_;

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    glm::vec2 pointerStartLocalCursor_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    Bounds viewBounds_;
    Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    glm::vec2 prevPosition_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace platform
