#include "platform/ui/Mask.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/StencilMaterial.h"
#include "platform/ui/UIFields.h"

namespace platform {

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

RectTransform* Mask::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool Mask::MaskEnabled() const {
    const Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    if (!isActiveAndEnabled() || !rect) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

MaterialRef Mask::GetModifiedMaterial(const MaterialRef& baseMaterial) {
    if (!MaskEnabled()) return baseMaterial;
    const int depth =
        MaskUtilities::GetStencilDepth(transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()));
    if (depth >= 8) {
        Log::Warning("Attempting to use a stencil mask with depth > 8 on '" + gameObject().name() + "'.");
        return baseMaterial;
    }
    const int bit = 1 << depth;
    const int colorMask = showMaskGraphic_ ? kColorWriteAll : kColorWriteNone;
    MaterialRef variant =
        bit == 1
            ? StencilMaterial::Add(baseMaterial, 1, StencilOp::Replace, CompareFunction::Always, colorMask)
            : StencilMaterial::Add(baseMaterial, bit | (bit - 1), StencilOp::Replace, CompareFunction::Equal,
                                   colorMask, bit - 1, bit | (bit - 1));
    StencilMaterial::Remove(maskMaterial_);
    maskMaterial_ = variant;
    return maskMaterial_;
}

void Mask::OnDisable() {
    StencilMaterial::Remove(maskMaterial_);
    maskMaterial_ = nullptr;
}

std::vector<FieldAccessor> Mask::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(Mask, bool, showMaskGraphic, SetShowMaskGraphic)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Mask", platform::Mask, platform::Behaviour)
