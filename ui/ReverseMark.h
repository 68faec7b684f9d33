#pragma once

#include "platform/ui/Image.h"

namespace ui {

// An image that draws only where the masks above it do not cover: its stencil test is "not equal" where an
// ordinary masked image's is "equal".
class ReverseMark : public platform::Image {
public:
    platform::MaterialRef GetModifiedMaterial(const platform::MaterialRef& baseMaterial) override;
};

}  // namespace ui
