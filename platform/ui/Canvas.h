#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Behaviour.h"

#include "platform/Ref.h"

namespace platform {

class CanvasCamera;
struct FieldAccessor;
class RectTransform;

// The root of a drawn UI tree. A root canvas drives its rect transform over the screen (in screen pixels
// divided by its scale factor); in camera mode it also stands in front of its camera at the plane distance,
// filling the camera's view. A canvas inside another canvas draws with its parent's order unless it
// overrides the sorting.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera component of camera mode; it must implement CanvasCamera. Without one, a camera-mode
    // canvas behaves as an overlay.
    Component* worldCamera() const;
    void SetWorldCamera(Component* camera);
    const CanvasCamera* camera() const;
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // The order among canvases on the same sorting layer: higher draws above. A nested canvas that does not
    // override the sorting answers its parent canvas's values.
    int sortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    const std::string& sortingLayerName() const;
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerValue() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose order this one draws and sorts with: itself when root or overriding.
    const Canvas& sortingCanvas() const;

    // Canvas units per screen pixel are 1 / scaleFactor. A canvas scaler sets it on its root canvas.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // The overlay or camera mode a root canvas actually draws in (camera mode without a camera is overlay).
    bool drawsAsOverlay() const;
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Lays out every canvas now: root rectangles, scalers, fitters and layout groups.
    static void ForceUpdateCanvases();
    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    // Puts a root canvas over the screen (or before its camera) for the given screen size.
    void UpdateRootPlacement(float screenWidth, float screenHeight);

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    Canvas* ParentCanvas() const;
    static void Place(RectTransform& rect, const glm::vec3& position, const glm::quat& rotation, float scale,
                      const glm::vec2& size);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    mutable Ref<Component> worldCamera_;
    mutable std::string cameraPath_;  // read from an object tree, resolved at first use
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace platform
