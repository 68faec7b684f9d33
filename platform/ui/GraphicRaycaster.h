#pragma once

#include "platform/ui/BaseRaycaster.h"

namespace platform {

class Canvas;
struct FieldAccessor;

// Hits the graphics of its canvas (not those of canvases nested in it, which have their own raycaster)
// that are raycast targets, contain the pointer and pass the filters above them, topmost first. A canvas
// is added to its object when it has none.
class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const CanvasCamera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    void Awake() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    Canvas* canvas() const;

    bool ignoreReversedGraphics_ = true;
};

}  // namespace platform
