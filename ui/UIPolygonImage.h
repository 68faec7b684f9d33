#pragma once

#include "platform/PolygonCollider2D.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"

namespace ui {

// An invisible image whose clickable area is the 2D polygon collider of its object.
class UIPolygonImage : public platform::Image {
public:
    // The object's polygon collider, looked up at first use.
    platform::PolygonCollider2D* Polygon();

    // Inside the polygon only; nothing without a polygon.
    bool IsRaycastLocationValid(const glm::vec2& screenPoint,
                                const platform::CanvasCamera* eventCamera) const override;

protected:
    void OnPopulateMesh(platform::VertexHelper& vh) override;

private:
    mutable platform::Ref<platform::PolygonCollider2D> polygon_;
};

}  // namespace ui
