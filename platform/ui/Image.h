#pragma once

#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/MaskableGraphic.h"

namespace platform {

// A sprite drawn over the rectangle: whole (keeping its aspect if asked), sliced by its borders into nine
// parts, or filled to a fraction from one side or around a centre. Without a sprite it draws its colour.
class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Values of fillOrigin per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const SpriteRef& sprite() const { return sprite_.get(); }
    void SetSprite(SpriteRef sprite);
    const SpriteRef& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_.get(); }
    void SetOverrideSprite(SpriteRef sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    // Pointer hits need at least this alpha (0 to 1) in the sprite's texture; 0 tests nothing.
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

    bool hasBorder() const;
    // The sprite's pixels per unit over the canvas's reference pixels per unit.
    float pixelsPerUnit() const;
    TextureRef mainTexture() const override;
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize() override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    bool IsRaycastLocationValid(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const override;

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    glm::vec4 DrawingDimensions() const;
    glm::vec4 OuterUV() const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;

    AssetField<UISprite> sprite_;
    SpriteRef overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace platform
