#pragma once

#include "platform/Behaviour.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IMaterialModifier.h"

namespace platform {

class Graphic;
class RectTransform;
struct FieldAccessor;

// Clips the maskable graphics below it to its object's rectangle (the software renderer clips to the
// rectangle whatever the mask graphic's shape) and turns pointer hits outside it away. Its own graphic
// writes the stencil and is drawn only when showMaskGraphic is set.
class Mask : public Behaviour, public ICanvasRaycastFilter, public IMaterialModifier {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    // Enabled, active and with a graphic on its object.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const override;
    MaterialRef GetModifiedMaterial(const MaterialRef& baseMaterial) override;
    void OnDisable() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    bool showMaskGraphic_ = true;
    MaterialRef maskMaterial_;
};

}  // namespace platform
