#pragma once

#include "platform/Rect.h"
#include "platform/ui/MaskableGraphic.h"

namespace platform {

// A whole texture (or the part uvRect selects, as fractions from its bottom-left corner) over the rectangle.
class RawImage : public MaskableGraphic {
public:
    const TextureRef& texture() const { return texture_.get(); }
    void SetTexture(TextureRef texture);
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect);

    TextureRef mainTexture() const override { return texture_.get(); }
    void SetNativeSize() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    AssetField<UITexture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
