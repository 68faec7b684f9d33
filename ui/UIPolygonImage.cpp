/*
 * Draws nothing but still takes clicks: the mesh is emptied, and the hit test turns the screen
 * point into a world point on the rectangle for the collider to judge.
 */
#include "ui/UIPolygonImage.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VertexHelper.h"

QUELLMOOR_COMPONENT("ui.UIPolygonImage", ui::UIPolygonImage, platform::Image)

namespace ui {

platform::PolygonCollider2D* UIPolygonImage::Polygon() {
    // A failed lookup is not remembered; without a collider, each call searches again.
    if (!polygon_) polygon_ = GetComponent<platform::PolygonCollider2D>();
    return polygon_.get();
}

bool UIPolygonImage::IsRaycastLocationValid(const glm::vec2& screenPoint,
                                            const platform::CanvasCamera* eventCamera) const {
    // Polygon() is non-const but writes only the mutable cache, hence the cast.
    const platform::PolygonCollider2D* polygon = const_cast<UIPolygonImage*>(this)->Polygon();
    const platform::RectTransform* rect = rectTransform();
    if (!polygon || !rect) return false;
    glm::vec3 world;
    if (!platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, eventCamera,
                                                                            world))
        return false;
    return polygon->OverlapPoint(glm::vec2(world));
}

void UIPolygonImage::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
}

}  // namespace ui
