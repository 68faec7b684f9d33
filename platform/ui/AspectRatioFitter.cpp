/*
 * Resizes a rectangle on both layout calls so that its width divided by its height equals the set
 * ratio. Two modes derive one side from the other, while the fit and envelope modes take the size
 * from the parent. The setters only store their values, so a change shows at the next layout call.
 * A ratio of zero or less leaves the rectangle alone, which also keeps the divisions valid.
 */
#include "platform/ui/AspectRatioFitter.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

QM_JSON_ENUM(AspectRatioFitter::AspectMode,
             {{AspectRatioFitter::AspectMode::None, "None"},
              {AspectRatioFitter::AspectMode::WidthControlsHeight, "WidthControlsHeight"},
              {AspectRatioFitter::AspectMode::HeightControlsWidth, "HeightControlsWidth"},
              {AspectRatioFitter::AspectMode::FitInParent, "FitInParent"},
              {AspectRatioFitter::AspectMode::EnvelopeParent, "EnvelopeParent"}})

void AspectRatioFitter::UpdateRect() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect || aspectRatio_ <= 0.0f) return;
    switch (aspectMode_) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / aspectRatio_);
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                            rect->rect().height * aspectRatio_);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent:
            break;
    }
    const auto* parent = dynamic_cast<const RectTransform*>(rect->parent());
    if (!parent) return;
    const glm::vec2 parentSize(parent->rect().width, parent->rect().height);
    glm::vec2 size(parentSize.x, parentSize.x / aspectRatio_);
    const bool tooTall = size.y > parentSize.y;
    // For a parent of 200 by 100 and a ratio of 1, the width gives 200 by 200, which is too tall:
    // fitting switches to 100 by 100, enveloping keeps 200 by 200. When the first size is not too
    // tall, the choice is reversed.
    if (tooTall == (aspectMode_ == AspectMode::FitInParent))
        size = {parentSize.y * aspectRatio_, parentSize.y};
    // The size goes in as a difference from the parent's, to match anchors stretched from 0 to 1:
    // 100 by 100 in 200 by 100 gives -100 by 0.
    rect->Drive(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), size - parentSize, rect->pivot());
}

std::vector<FieldAccessor> AspectRatioFitter::ObjectTreeFields() {
    return {QM_PROPERTY(AspectRatioFitter, AspectMode, aspectMode, SetAspectMode),
            QM_PROPERTY(AspectRatioFitter, float, aspectRatio, SetAspectRatio)};
}

}  // namespace platform

QM_UI_COMPONENT("Platform.AspectRatioFitter", platform::AspectRatioFitter, platform::Behaviour)
