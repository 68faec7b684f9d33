#pragma once

#include "platform/Behaviour.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

struct FieldAccessor;

// Sizes its own rectangle to the minimum or preferred size of its layout elements, per axis.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace platform
