#pragma once

#include "platform/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

struct FieldAccessor;

// Keeps its rectangle at a width-to-height ratio: one side follows the other, or the rectangle fits inside
// or envelops its parent's.
class RatioFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class RatioMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    RatioMode ratioMode() const { return mode_; }
    void SetRatioMode(RatioMode mode) { mode_ = mode; }
    float ratio() const { return ratio_; }
    void SetRatio(float ratio) { ratio_ = ratio; }

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    void UpdateRect();

    RatioMode mode_ = RatioMode::None;
    float ratio_ = 1.0f;
};

}  // namespace platform
