/*
 * Keeps the registry of enabled canvases and fits root canvases to the screen or to their camera's
 * view. ForceUpdateCanvases drives a full update: it first places each enabled root canvas through
 * UpdateRootPlacement, which takes the scale from a scaler on the same object, and then runs the
 * layout pass over each root's tree. Nested canvases are not placed; they find their ancestors
 * through ParentCanvas and answer the root's scale and pixels per unit, and the sorting of the
 * nearest overriding canvas. The camera may arrive as a component or as a path that is resolved on
 * first use.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIScreen.h"

namespace platform {

QUELLMOOR_JSON_ENUM(Canvas::RenderMode, {{Canvas::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                         {Canvas::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                                         {Canvas::RenderMode::WorldSpace, "WorldSpace"}})

namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

// A component that is not a CanvasCamera is logged and stored as none, which leaves a camera-mode
// canvas drawing as an overlay. Clearing the path lets this choice win over one read from an
// object tree but not yet resolved.
void Canvas::SetWorldCamera(Component* camera) {
    if (camera && !dynamic_cast<CanvasCamera*>(camera)) {
        Log::Error("'" + camera->name() + "' is no camera a canvas can use.");
        camera = nullptr;
    }
    worldCamera_ = camera;
    cameraPath_.clear();
}

Component* Canvas::worldCamera() const {
    // A pending path replaces the stored reference, even when it leads nowhere. It is cleared
    // after one attempt, so a failed lookup is not repeated and the camera stays null until it is
    // set again. If the target holds several cameras, the last one is taken.
    if (!cameraPath_.empty()) {
        worldCamera_.Reset();
        if (Transform* target = ObjectPath::Resolve(transform(), cameraPath_))
            for (const auto& c : target->gameObject().components())
                if (dynamic_cast<CanvasCamera*>(c.get())) worldCamera_ = c.get();
        cameraPath_.clear();
    }
    return worldCamera_.get();
}

const CanvasCamera* Canvas::camera() const {
    return dynamic_cast<const CanvasCamera*>(worldCamera());
}

Canvas* Canvas::ParentCanvas() const {
    // The search starts at the parent, so a canvas never finds itself. Disabled canvases are
    // passed over, so disabling an outer canvas can turn a nested one into a root that gets placed
    // and laid out by itself.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        for (auto* canvas : t->gameObject().GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return const_cast<Canvas*>(canvas);
}

// Climbs until a canvas overrides the sorting or has no parent canvas. With a root of order 5 and
// a nested canvas of order 9, the nested one answers 5 until it overrides the sorting, then 9.
const Canvas& Canvas::sortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        Canvas* parent = canvas->ParentCanvas();
        if (!parent) break;
        canvas = parent;
    }
    return *canvas;
}

int Canvas::sortingOrder() const {
    return sortingCanvas().sortingOrder_;
}

const std::string& Canvas::sortingLayerName() const {
    return sortingCanvas().sortingLayerName_;
}

int Canvas::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName());
}

// A nested canvas's own factor is ignored in favour of the root's, so a tree has one scale
// throughout.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative, infinite and NaN factors leave the old one in place, because
    // UpdateRootPlacement divides by it.
    if (factor > 0.0f && std::isfinite(factor)) scaleFactor_ = factor;
}

float Canvas::referencePixelsPerUnit() const {
    return rootCanvas()->referencePixelsPerUnit_;
}

bool Canvas::drawsAsOverlay() const {
    const Canvas* root = rootCanvas();
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->camera());
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::Awake() {
    // The error is only reported; without a rect transform UpdateRootPlacement returns early and
    // the canvas is never placed.
    if (!rectTransform()) Log::Error("The canvas on '" + gameObject().name() + "' needs a rect transform.");
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return Enabled();
}

void Canvas::ForceUpdateCanvases() {
    const glm::ivec2 screen = UIScreen::size();
    // This is a copy, so a canvas enabled or disabled during the update changes the registry
    // without disturbing these loops.
    const auto canvases = Enabled();
    for (Canvas* canvas : canvases)
        if (canvas->isRootCanvas())
            canvas->UpdateRootPlacement(static_cast<float>(screen.x), static_cast<float>(screen.y));
    // Layout runs in a second loop because it needs the root rectangles and scale factors that the
    // first one sets.
    for (Canvas* canvas : canvases)
        if (canvas->isRootCanvas())
            LayoutPass::Run(canvas->transform(), canvas->renderMode() != RenderMode::WorldSpace);
}

void Canvas::UpdateRootPlacement(float screenWidth, float screenHeight) {
    RectTransform* rect = rectTransform();
    // A world-space canvas keeps the transform it was given, and a scaler on it is not consulted
    // here.
    if (!rect || renderMode_ == RenderMode::WorldSpace) return;
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
        SetScaleFactor(scaler->ComputeScaleFactor({screenWidth, screenHeight}));
        referencePixelsPerUnit_ = scaler->referencePixelsPerUnit();
    }
    const float scale = scaleFactor_;
    const CanvasCamera* view = renderMode_ == RenderMode::ScreenSpaceCamera ? camera() : nullptr;
    const Rect pixels = view ? view->pixelRect() : Rect{0.0f, 0.0f, screenWidth, screenHeight};
    // The rectangle is measured in canvas units: 1920 x 1080 pixels at scale 2 give 960 x 540,
    // which the transform's scale of 2 brings back to full size.
    const glm::vec2 size(pixels.width / scale, pixels.height / scale);
    if (!view) {
        Place(*rect, {pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f},
              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), scale, size);
        return;
    }
    // In front of the camera, scaled so that the canvas exactly fills its view at the plane distance.
    Transform& eye = view->cameraTransform();
    // The camera's pose is read before the canvas moves, since a camera below the canvas would be
    // carried along and its old pose lost.
    const glm::vec3 eyePosition = eye.position();
    const glm::quat eyeRotation = eye.rotation();
    // In perspective the visible height grows with distance: 60 degrees at distance 100 shows 2 *
    // 100 * tan(30°), about 115.5 units. Over 1080 pixels that is about 0.107 units per pixel.
    const float viewHeight = view->orthographic()
                                 ? 2.0f * view->orthographicSize()
                                 : 2.0f * planeDistance_ * std::tan(glm::radians(view->fieldOfView()) * 0.5f);
    // A camera without pixel height falls back to one unit per pixel instead of dividing by zero.
    const float unitsPerPixel = pixels.height > 0.0f ? viewHeight / pixels.height : 1.0f;
    Place(*rect, eyePosition + eyeRotation * glm::vec3(0.0f, 0.0f, planeDistance_), eyeRotation,
          unitsPerPixel * scale, size);
    // A camera inside the canvas's own tree stays where it was rather than travelling with the canvas.
    if (eye.IsChildOf(*rect)) {
        if (eye.position() != eyePosition) eye.SetPosition(eyePosition);
        if (eye.rotation() != eyeRotation) eye.SetRotation(eyeRotation);
    }
}

void Canvas::Place(RectTransform& rect, const glm::vec3& position, const glm::quat& rotation, float scale,
                   const glm::vec2& size) {
    // The wanted pose is in world space, so the parent's position, rotation and scale are taken
    // out of it; under a parent of scale 2, a wanted scale of 1 becomes a local 0.5.
    const Transform* parent = rect.parent();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(position) : position;
    const glm::quat localRotation = parent ? glm::inverse(parent->rotation()) * rotation : rotation;
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    const glm::vec3 localScale = glm::vec3(scale) / parentScale;
    // The comparisons skip the setters when a repeated update changes nothing.
    if (rect.localScale() != localScale) rect.SetLocalScale(localScale);
    if (rect.localRotation() != localRotation) rect.SetLocalRotation(localRotation);
    rect.Drive(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(local), size, glm::vec2(0.5f));
    // Drive receives only x and y, so the depth is set separately when it differs.
    if (rect.localPosition().z != local.z) rect.SetAnchoredPosition3D(local);
}

// The sorting and scale fields read the canvas's own members, not the public getters, which would
// write a root's or parent's values into a nested canvas. The camera is written as a path relative
// to the canvas; reading only stores that path, so the camera need not exist yet at that moment.
std::vector<FieldAccessor> Canvas::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(Canvas, RenderMode, renderMode, SetRenderMode),
            ::platform::PropertyField<std::string, Canvas>(
                "worldCamera",
                [](const Canvas& c) {
                    const Component* camera = c.worldCamera();
                    return camera ? ObjectPath::Between(c.transform(), camera->transform()) : std::string();
                },
                [](Canvas& c, const std::string& path) { c.cameraPath_ = path; }),
            QUELLMOOR_PROPERTY(Canvas, float, planeDistance, SetPlaneDistance),
            ::platform::PropertyField<int, Canvas>(
                "sortingOrder", [](const Canvas& c) { return c.sortingOrder_; },
                [](Canvas& c, int order) { c.sortingOrder_ = order; }),
            QUELLMOOR_PROPERTY(Canvas, bool, overrideSorting, SetOverrideSorting),
            ::platform::PropertyField<std::string, Canvas>(
                "sortingLayerName", [](const Canvas& c) { return c.sortingLayerName_; },
                [](Canvas& c, const std::string& name) { c.sortingLayerName_ = name; }),
            ::platform::PropertyField<float, Canvas>(
                "scaleFactor", [](const Canvas& c) { return c.scaleFactor_; },
                [](Canvas& c, float factor) { c.SetScaleFactor(factor); }),
            ::platform::PropertyField<float, Canvas>(
                "referencePixelsPerUnit", [](const Canvas& c) { return c.referencePixelsPerUnit_; },
                [](Canvas& c, float value) { c.referencePixelsPerUnit_ = value; })};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Canvas", platform::Canvas, platform::Behaviour)
