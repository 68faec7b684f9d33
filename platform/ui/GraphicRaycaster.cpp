/*
 * Turns a pointer position into the graphics of one canvas that lie under it. Raycast asks for the
 * canvas that does the sorting, and Collect walks that canvas's tree, numbering graphics as it
 * goes. The hits are then ordered from the highest number down, so what is drawn last comes first.
 * Those that pass the facing and distance checks are appended to the caller's list, which is not
 * cleared. An overlay canvas works with a null camera and a distance of 0.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFields.h"

namespace platform {
namespace {

// The depth is the graphic's number in the walk, larger for those drawn later.
struct Hit {
    Graphic* graphic;
    int depth;
};

// Walks the drawing of a sorting canvas in order, numbering its graphics, and keeps the hits among the
// graphics that belong to the wanted canvas.
void Collect(Transform& t, const Canvas& drawing, const Canvas& wanted, const glm::vec2& point,
             const CanvasCamera* camera, int& depth, std::vector<Hit>& hits) {
    SceneObject& object = t.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    // A nested canvas that overrides sorting is drawn apart from this one, so its whole subtree is
    // left out. A nested canvas that does not override stays in the walk.
    for (auto* c : object.GetComponents<Canvas>())
        if (c != &drawing && c->isActiveAndEnabled() && c->overrideSorting()) return;
    for (auto* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) continue;
        // Numbered before the tests, so graphics that cannot be hit still take a place. With three
        // in a row and only the first and last hit, the depths are 0 and 2.
        const int at = depth++;
        if (!graphic->raycastTarget() || graphic->canvas() != &wanted) continue;
        const RectTransform* rect = graphic->rectTransform();
        // Graphic::Raycast only asks the filters, so the rectangle has to be checked first.
        if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera)) continue;
        if (graphic->Raycast(point, camera)) hits.push_back({graphic, at});
    }
    // Children come after their parent's graphics and so get higher depths, which puts them in
    // front.
    for (Transform* child : t.children()) Collect(*child, drawing, wanted, point, camera, depth, hits);
}

}  // namespace

void GraphicRaycaster::Awake() {
    if (!GetComponent<Canvas>()) gameObject().AddComponent<Canvas>();
}

// A disabled canvas counts as none, so the methods below need only test for null.
Canvas* GraphicRaycaster::canvas() const {
    Canvas* c = GetComponent<Canvas>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

const CanvasCamera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    if (!c || c->drawsAsOverlay()) return nullptr;
    return c->rootCanvas()->camera();
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    return c && c->drawsAsOverlay() ? c->sortingOrder() : INT_MIN;
}

// The place of the root canvas in the enabled list. Canvases under the same root get the same
// number, and a root that is not listed gets the list's size.
int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    if (!c || !c->drawsAsOverlay()) return INT_MIN;
    const auto& all = Canvas::enabledCanvases();
    return static_cast<int>(std::find(all.begin(), all.end(), c->rootCanvas()) - all.begin());
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    // A world-space canvas adds no results here, nor does a missing or disabled one.
    if (!own || own->renderMode() == Canvas::RenderMode::WorldSpace) return;
    const CanvasCamera* camera = eventCamera();
    const Canvas& drawing = own->sortingCanvas();
    std::vector<Hit> hits;
    int depth = 0;
    Collect(drawing.transform(), drawing, *own, eventData.position, camera, depth, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    const glm::vec3 forward = camera ? camera->cameraTransform().forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    for (const Hit& hit : hits) {
        const Transform& t = hit.graphic->transform();
        // Positive when the graphic faces along the view. On an overlay the view is +z, so a
        // graphic turned half round about y gives -1 and is skipped while reversed graphics are
        // ignored.
        const float facing = glm::dot(forward, t.forward());
        if (ignoreReversedGraphics_ && facing <= 0.0f) continue;
        float distance = 0.0f;
        if (camera) {
            const glm::vec3 eye = camera->cameraTransform().position();
            // Edge-on graphics have a facing of 0 and reach this line only when reversed graphics
            // are allowed; the test avoids dividing by zero.
            distance = facing != 0.0f ? glm::dot(forward, t.position() - eye) / facing : 0.0f;
            if (distance < 0.0f) continue;
        }
        RaycastResult r;
        r.gameObject = &hit.graphic->gameObject();
        r.module = this;
        r.distance = distance;
        // Counts on from the results already in the list.
        r.index = static_cast<int>(results.size());
        r.depth = hit.depth;
        r.sortingLayer = own->sortingLayerValue();
        r.sortingOrder = own->sortingOrder();
        r.screenPosition = eventData.position;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*hit.graphic->rectTransform(),
                                                                 eventData.position, camera, r.worldPosition);
        results.push_back(std::move(r));
    }
}

std::vector<FieldAccessor> GraphicRaycaster::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(GraphicRaycaster, bool, ignoreReversedGraphics, SetIgnoreReversedGraphics)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.GraphicRaycaster", platform::GraphicRaycaster, platform::BaseRaycaster)
