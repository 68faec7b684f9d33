/*
 * Moves a content rectangle inside a view rectangle in answer to drag and wheel events, and lets
 * it glide or spring back in LateUpdate. Positions are worked out from two cached boxes, view and
 * content, both in the view's local space; UpdateBounds must refresh them before CalculateOffset
 * or a normalised position is computed. The event handlers set the position, the drag flag and the
 * scroll flag, and LateUpdate turns these into velocity, motion and the change event. The
 * previous-frame snapshot it takes last serves both the velocity estimate and the change test.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(ScrollRect::MovementType, {{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                                               {ScrollRect::MovementType::Elastic, "Elastic"},
                                               {ScrollRect::MovementType::Clamped, "Clamped"}})

namespace {

// How far content pulled past the edge by `overStretching` moves: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // The result keeps the sign of the pull and approaches viewSize without reaching it. With a
    // view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // The polynomial approximates exp(x), so decay is close to exp(-x) and the step stays stable
    // even for a long frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target: the output is pinned there and the
    // velocity becomes zero, so the spring does not swing past. The deltaTime test avoids dividing
    // by zero.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    return content_.get(*this);
}
void ScrollRect::SetContent(RectTransform* content) {
    content_.Set(content);
}
RectTransform* ScrollRect::viewport() const {
    return viewport_.get(*this);
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_.Set(viewport);
}

// Null only when no viewport resolves and the object's own transform is not a RectTransform, so
// callers check the result.
RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport();
    return v ? v : dynamic_cast<RectTransform*>(&transform());
}

// The axis-aligned box around the content's corners in the view's space, which also covers rotated
// or scaled content. Without content or view it is a zero box.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content();
    const RectTransform* view = viewRect();
    if (!c || !view) return {};
    const glm::mat4 toView = view->worldToLocalMatrix();
    // Starts inside out, so the first corner replaces both limits.
    Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// Without a view the cached boxes keep their old values; without content the content box is zero
// and is not widened.
void ScrollRect::UpdateBounds() {
    const RectTransform* view = viewRect();
    if (!view) return;
    viewBounds_ = {glm::vec2(view->rect().x, view->rect().y),
                   glm::vec2(view->rect().xMax(), view->rect().yMax())};
    contentBounds_ = ContentBounds();
    const RectTransform* c = content();
    if (!c) return;
    // Content smaller than the view counts as the view's size, grown away from its pivot, so that it can
    // be scrolled only when it is larger.
    auto adjust = [&](glm::vec2 size, glm::vec2 centre) {
        const glm::vec2 excess = viewBounds_.size() - size;
        for (int i = 0; i < 2; ++i) {
            if (excess[i] <= 0.0f) continue;
            // Keeps the pivot side in place. With a view from 0 to 100 and content from 40 to 100
            // with pivot 1, the excess is 40 and the centre moves from 70 to 50, so the box
            // becomes 0 to 100 and its upper edge stays at 100.
            centre[i] -= excess[i] * (c->pivot()[i] - 0.5f);
            size[i] = viewBounds_.size()[i];
        }
        contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
    };
    adjust(contentBounds_.size(), contentBounds_.center());
}

// The correction that closes the gap between view and content edge once the content has moved by
// delta. With a view of 0 to 100, content of -20 to 180 and delta 50, the content would start at
// 30, so the offset is -30. UpdateBounds has made the content at least as large as the view, so
// both edges cannot show a gap at once. The 0.001 tolerance ignores rounding noise.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (movementType_ == MovementType::Unrestricted) return offset;
    const glm::vec2 min = contentBounds_.min + delta;
    const glm::vec2 max = contentBounds_.max + delta;
    if (horizontal_) {
        const float minOffset = viewBounds_.min.x - min.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        const float minOffset = viewBounds_.min.y - min.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// An axis that is switched off keeps its current coordinate, whatever the caller computed. The
// bounds are refreshed after a move because LateUpdate compares them and derives the normalised
// position from them.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    if (!horizontal_) position.x = c->anchoredPosition().x;
    if (!vertical_) position.y = c->anchoredPosition().y;
    if (position == c->anchoredPosition()) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

// Stops content that is still gliding before a drag starts.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content() ||
        !view)
        return;
    // Records the cursor in the view's space and the content's position. OnDrag works from this
    // pair rather than from the last event, so rounding errors do not add up during a long drag.
    UpdateBounds();
    pointerStartLocalCursor_ = glm::vec2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content()->anchoredPosition();
    dragging_ = true;
}

// The velocity is kept, so LateUpdate can let the content glide on.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    RectTransform* c = content();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !c || !view)
        return;
    // Has no value until the conversion below succeeds, hence the early return when it fails.
    glm::vec2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.pressEventCamera(), cursor))
        return;
    UpdateBounds();
    // If the cursor went from 10 to 40 and the content started at -5, the wanted position is 25.
    glm::vec2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there, not from the start of the drag.
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The offset has already put the content back on the edge; subtracting the damped share lets
    // it out again by less than the cursor moved. In a view of 100, an overrun of 100 shows as
    // about 35.5.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content();
    if (!isActiveAndEnabled() || !c) return;
    // Comes before UpdateBounds, so the boxes are measured on canvases that are up to date.
    Canvas::ForceUpdateCanvases();
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    // The wheel turned away from the player moves the content up, as on a page.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel direction drives it: for vertical scrolling a
    // delta of (3, -1) becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Makes the elastic pull in the next LateUpdate three times slower, so it fights the wheel
    // less.
    if (eventData.IsScrolling()) scrolling_ = true;
    glm::vec2 position = c->anchoredPosition() + delta * scrollSensitivity_;
    // Clamped content is stopped at the edge here; elastic content may overrun and is pulled back
    // in LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    // A drag owns the position while it lasts. Otherwise there is work only while the content is
    // out of bounds or still has velocity.
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An axis beyond its edge is moved by the spring instead of by inertia; each axis
            // decides for itself. Speeds under 1 unit per second are cut to zero so that the
            // motion ends.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate. At a rate of 0.135,
                // a velocity of 1000 is about 367 after half a second and 135 after a full one.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        const glm::vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the latest speed to even out jitter: a 0.016 s frame takes 16% of the
        // difference, a frame of 0.1 s or more takes all of it. It needs the previous frame's
        // position, so it must run before UpdatePrevious.
        velocity_ += (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Without a snapshot the first pass reports too. The snapshot is taken after the listeners
    // ran, so a position they set is part of it and does not by itself raise the event again next
    // frame.
    if (!hasPrevious_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        UpdatePrevious();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevious() {
    const RectTransform* c = content();
    prevPosition_ = c ? c->anchoredPosition() : glm::vec2(0.0f);
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevious_ = true;
}

// Ends the drag here too, so that enabling the component again does not resume an old drag or
// glide.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = glm::vec2(0.0f);
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    // Nothing is hidden, so the division would be by zero or nearly so; the answer is one of the
    // two ends. Otherwise, a view of 0 to 100 over content of -50 to 150 gives 50 / 100 = 0.5.
    if (contentSize <= viewSize || std::abs(contentSize - viewSize) < 1e-5f)
        return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}
glm::vec2 ScrollRect::normalizedPosition() {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// The inverse of NormalizedPosition. With a view of 0 to 100, content 200 long starting at -50 and
// a value of 0.25, the content should start at -25, so the anchored position grows by 25. The
// value is not limited to 0 to 1, and the axis moves even if dragging along it is switched off.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    Canvas::ForceUpdateCanvases();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min[axis] - value * hidden;
    glm::vec2 anchored = c->anchoredPosition();
    const float next = anchored[axis] + contentMin - contentBounds_.min[axis];
    if (std::abs(anchored[axis] - next) <= 0.01f) return;
    anchored[axis] = next;
    c->SetAnchoredPosition(anchored);
    // Otherwise a glide in progress would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
    UpdateBounds();
}

std::vector<FieldAccessor> ScrollRect::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(ScrollRect, content, content_),
            QUELLMOOR_TREE_REF(ScrollRect, viewport, viewport_),
            QUELLMOOR_PROPERTY(ScrollRect, bool, horizontal, SetHorizontal),
            QUELLMOOR_PROPERTY(ScrollRect, bool, vertical, SetVertical),
            QUELLMOOR_PROPERTY(ScrollRect, MovementType, movementType, SetMovementType),
            QUELLMOOR_PROPERTY(ScrollRect, float, elasticity, SetElasticity),
            QUELLMOOR_PROPERTY(ScrollRect, bool, inertia, SetInertia),
            QUELLMOOR_PROPERTY(ScrollRect, float, decelerationRate, SetDecelerationRate),
            QUELLMOOR_PROPERTY(ScrollRect, float, scrollSensitivity, SetScrollSensitivity)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.ScrollRect", platform::ScrollRect, platform::Behaviour)
