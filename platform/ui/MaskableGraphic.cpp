#include "platform/ui/MaskableGraphic.h"

#include "platform/SceneObject.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/StencilMaterial.h"
#include "platform/ui/UIFields.h"

namespace platform {

void MaskableGraphic::SetMaskable(bool value) {
    maskable_ = value;
    shouldRecalculateStencil_ = true;
}

bool MaskableGraphic::isMaskingGraphic() const {
    for (auto* mask : gameObject().GetComponents<Mask>())
        if (mask->MaskEnabled()) return true;
    return false;
}

MaterialRef MaskableGraphic::GetModifiedMaterial(const MaterialRef& baseMaterial) {
    if (shouldRecalculateStencil_) {
        stencilValue_ = maskable_ ? MaskUtilities::GetStencilDepth(
                                        transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()))
                                  : 0;
        shouldRecalculateStencil_ = false;
    }
    if (stencilValue_ <= 0 || isMaskingGraphic()) return baseMaterial;
    const int bits = (1 << stencilValue_) - 1;
    MaterialRef variant = StencilMaterial::Add(baseMaterial, bits, StencilOp::Keep, CompareFunction::Equal,
                                               kColorWriteAll, bits, 0);
    StencilMaterial::Remove(maskMaterial_);
    maskMaterial_ = variant;
    return maskMaterial_;
}

MaterialRef MaskableGraphic::materialForRendering() {
    shouldRecalculateStencil_ = true;
    return Graphic::materialForRendering();
}

void MaskableGraphic::OnDisable() {
    StencilMaterial::Remove(maskMaterial_);
    maskMaterial_ = nullptr;
    shouldRecalculateStencil_ = true;
}

std::vector<FieldAccessor> MaskableGraphic::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(MaskableGraphic, bool, maskable, SetMaskable)};
}

}  // namespace platform

QUELLMOOR_UI_ABSTRACT_COMPONENT("Platform.MaskableGraphic", platform::MaskableGraphic, platform::Graphic)
