#pragma once

#include "platform/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

struct FieldAccessor;

// Keeps its rectangle at a width-to-height ratio: one side follows the other, or the rectangle fits inside
// or envelops its parent's.
class AspectRatioFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode mode) { aspectMode_ = mode; }
    float aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float ratio) { aspectRatio_ = ratio; }

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    void UpdateRect();

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
};

}  // namespace platform
