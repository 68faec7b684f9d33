#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/IMaterialModifier.h"

namespace platform {

// A graphic that masks above it clip: it draws with a stencil variant of its material that passes only
// inside all of them (a stencil test for equality with one bit per enclosing mask).
class MaskableGraphic : public Graphic, public IMaterialModifier {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value);

    MaterialRef GetModifiedMaterial(const MaterialRef& baseMaterial) override;
    // The stencil depth is found again for every drawing, so masks and parents may change freely.
    MaterialRef materialForRendering() override;
    void RecalculateMasking() { shouldRecalculateStencil_ = true; }

    void OnDisable() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    // True when the object itself carries an enabled mask (which makes the stencil-writing material).
    bool isMaskingGraphic() const;

    bool shouldRecalculateStencil_ = true;
    int stencilValue_ = 0;
    MaterialRef maskMaterial_;

private:
    bool maskable_ = true;
};

}  // namespace platform
