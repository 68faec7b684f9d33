/*
 * Supplies the material for an image nested under masks, giving it a stencil test that fails where
 * all of those masks overlap. The mask depth is cached and worked out again only when
 * shouldRecalculateStencil_ is set.
 */
#include "ui/ReverseMark.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/StencilMaterial.h"

QUELLMOOR_COMPONENT("ui.ReverseMark", ui::ReverseMark, platform::Image)

namespace ui {

using namespace platform;

MaterialRef ReverseMark::GetModifiedMaterial(const MaterialRef& baseMaterial) {
    if (shouldRecalculateStencil_) {
        stencilValue_ = maskable() ? MaskUtilities::GetStencilDepth(
                                         transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()))
                                   : 0;
        shouldRecalculateStencil_ = false;
    }
    // Depth 0 means there is no mask to invert, and a graphic that is itself a mask keeps its base
    // material.
    if (stencilValue_ <= 0 || isMaskingGraphic()) return baseMaterial;
    // One bit per mask level: depth 3 gives (1 << 3) - 1 = 7, used as both the reference value and
    // the read mask.
    const int bits = (1 << stencilValue_) - 1;
    MaterialRef variant = StencilMaterial::Add(baseMaterial, bits, StencilOp::Keep, CompareFunction::NotEqual,
                                               kColorWriteAll, bits, 0);
    StencilMaterial::Remove(maskMaterial_);
    maskMaterial_ = variant;
    return maskMaterial_;
}

}  // namespace ui
