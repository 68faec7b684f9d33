#pragma once

#include <climits>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ui/EventData.h"

namespace platform {

class CanvasCamera;

// Finds what is under a pointer for the event system; enabled raycasters take part.
class BaseRaycaster : public Behaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual const CanvasCamera* eventCamera() const = 0;
    // Results of raycasters with higher priorities come first (overlays before cameras' canvases).
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<BaseRaycaster*>& enabledRaycasters();
};

}  // namespace platform
