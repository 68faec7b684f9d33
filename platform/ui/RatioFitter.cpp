/*
 * Applies a width-to-height ratio to the object's RectTransform whenever the layout system calls
 * for either axis. The setters only store their values, which take effect at the next such call.
 * Two modes derive one side from the other; the other two size the rectangle from its parent.
 */
#include "platform/ui/RatioFitter.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(RatioFitter::RatioMode,
                    {{RatioFitter::RatioMode::None, "None"},
                     {RatioFitter::RatioMode::WidthControlsHeight, "WidthControlsHeight"},
                     {RatioFitter::RatioMode::HeightControlsWidth, "HeightControlsWidth"},
                     {RatioFitter::RatioMode::FitInParent, "FitInParent"},
                     {RatioFitter::RatioMode::EnvelopeParent, "EnvelopeParent"}})

void RatioFitter::UpdateRect() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    // A ratio of zero or below leaves the rectangle untouched, which also keeps the divisions
    // below from dividing by zero.
    if (!rect || ratio_ <= 0.0f) return;
    switch (mode_) {
        case RatioMode::None:
            return;
        case RatioMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / ratio_);
            return;
        case RatioMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * ratio_);
            return;
        case RatioMode::FitInParent:
        case RatioMode::EnvelopeParent:
            break;
    }
    const auto* parent = dynamic_cast<const RectTransform*>(rect->parent());
    if (!parent) return;
    const glm::vec2 parentSize(parent->rect().width, parent->rect().height);
    glm::vec2 size(parentSize.x, parentSize.x / ratio_);
    const bool tooTall = size.y > parentSize.y;
    // The first guess takes the parent's full width. With ratio 2 in a 100 by 100 parent it is 100
    // by 50, not too tall: FitInParent keeps it, while EnvelopeParent switches to full height, 200
    // by 100.
    if (tooTall == (mode_ == RatioMode::FitInParent)) size = {parentSize.y * ratio_, parentSize.y};
    // The anchors span the whole parent, so the size delta is the difference from the parent's
    // size: 100 by 50 in 100 by 100 gives (0, -50).
    rect->Drive(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), size - parentSize, rect->pivot());
}

std::vector<FieldAccessor> RatioFitter::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(RatioFitter, RatioMode, ratioMode, SetRatioMode),
            QUELLMOOR_PROPERTY(RatioFitter, float, ratio, SetRatio)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.RatioFitter", platform::RatioFitter, platform::Behaviour)
