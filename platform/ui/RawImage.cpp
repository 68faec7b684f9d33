/*
 * Draws one textured quad over the object's rectangle, tinted with the graphic's colour. Changing
 * the texture or the UV rectangle marks the graphic dirty, and OnPopulateMesh builds the quad from
 * the current values.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

void RawImage::SetTexture(TextureRef texture) {
    // Setting the texture already held causes no rebuild.
    if (texture == texture_.get()) return;
    texture_.Set(std::move(texture));
    SetAllDirty();
}

void RawImage::SetUvRect(const Rect& rect) {
    uvRect_ = rect;
    // The UV rectangle only affects vertex data, so the material need not be marked.
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    const UITexture* texture = texture_.get().get();
    RectTransform* rect = rectTransform();
    if (!texture || !rect) return;
    // With both anchors at one point the parent's size no longer contributes, so the size delta is
    // the full size. A texture 256 wide with a UV width of 0.5 gives 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({texture->width() * uvRect_.width, texture->height() * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect& r = rect->rect();
    const Color32 c = Color32::From(color());
    const Rect& uv = uvRect_;
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, {uv.xMin(), uv.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, {uv.xMin(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, {uv.xMax(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, {uv.xMax(), uv.yMin()});
    // Vertices run bottom-left, top-left, top-right, bottom-right; the two triangles share the
    // diagonal from vertex 0 to vertex 2, so the order above must match these indices.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

std::vector<FieldAccessor> RawImage::ObjectTreeFields() {
    // The UV rectangle travels as a vec4 of x, y, width and height, and is written through
    // SetUvRect so that the vertices are marked dirty.
    return {QUELLMOOR_ASSET_FIELD(RawImage, texture, texture_), PropertyField<glm::vec4, RawImage>(
                                                                    "uvRect",
                                                                    [](const RawImage& i) {
                                                                        const Rect& r = i.uvRect_;
                                                                        return glm::vec4(r.x, r.y, r.width,
                                                                                         r.height);
                                                                    },
                                                                    [](RawImage& i, const glm::vec4& v) {
                                                                        i.SetUvRect({v.x, v.y, v.z, v.w});
                                                                    })};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.RawImage", platform::RawImage, platform::MaskableGraphic)
