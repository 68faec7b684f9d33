#pragma once

#include <glm/glm.hpp>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/ui/UIAssetNames.h"
#include "platform/ui/UIAssets.h"
#include "platform/ui/VertexHelper.h"

namespace platform {

class Canvas;
class CanvasCamera;
class RectTransform;
struct FieldAccessor;

// Something a canvas draws: a mesh over its rectangle with a colour, a texture and a material. The mesh is
// built when it is first needed after a change (OnPopulateMesh, then the object's mesh effects) and kept.
// The renderer's colour (what cross-fades change) and the canvas groups' alpha tint it when it is drawn.
class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& colour);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The material set on the graphic, or the default UI material.
    MaterialRef material() const;
    void SetMaterial(MaterialRef material);
    // The material after the modifiers on the object (masks' stencil variants among them).
    virtual MaterialRef materialForRendering();
    // Null draws with white.
    virtual TextureRef mainTexture() const { return nullptr; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;

    // Whether the screen point, over this graphic's rectangle, hits it: filters on the object and above it
    // (masks, canvas groups, alpha tests) may turn it away, up to the first canvas that overrides sorting.
    virtual bool Raycast(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const;

    virtual void SetNativeSize() {}
    void SetAllDirty();
    void SetVerticesDirty() { verticesDirty_ = true; }

    // Tweens the renderer's colour to the target (all four channels, or only the alpha) over the duration,
    // in real or game time; at once when the duration is not positive or the object is inactive.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The renderer's colour now.
    Color rendererColor() const;

    // The mesh in local space, rebuilt first when it changed.
    const VertexHelper& mesh();

    void OnEnable() override { SetAllDirty(); }

    static MaterialRef defaultGraphicMaterial();
    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    // Builds the mesh: by default one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // True when the mesh must be built again for a reason the graphic's own setters do not see.
    virtual bool meshOutdated() const { return false; }

    AssetField<UIMaterial> material_;

private:
    struct Fade {
        Color from{1, 1, 1, 1};
        Color to{1, 1, 1, 1};
        double start = 0.0;
        float duration = 0.0f;
        bool unscaled = true;
        bool alphaOnly = false;
    };
    static double Now(bool unscaled);

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    VertexHelper mesh_;
    bool verticesDirty_ = true;
    unsigned builtRectVersion_ = ~0u;
    Fade fade_;
};

}  // namespace platform
