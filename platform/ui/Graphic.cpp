/*
 * Gives a canvas element its mesh, material, tint and hit test. Setters only mark the mesh, and
 * mesh() rebuilds it when it is next asked for. A cross-fade has no update step: CrossFadeColor
 * stores the two colours and the start time, and rendererColor works out the present colour from
 * the clock on each call. A fade therefore leaves the mesh alone, while a new color_ has it
 * rebuilt.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/ComponentCast.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IMaterialModifier.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {
namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A component that is not a Behaviour has no enabled state, so it counts as enabled until it is
// being destroyed.
bool Enabled(const Component& c) {
    const auto* b = ComponentCast<Behaviour>(&c);
    return !c.IsDestroying() && (!b || b->isActiveAndEnabled());
}

}  // namespace

void Graphic::SetColor(const Color& colour) {
    // Setting the same colour again keeps the built mesh.
    if (colour == color_) return;
    color_ = colour;
    SetVerticesDirty();
}

MaterialRef Graphic::material() const {
    return material_.get() ? material_.get() : defaultGraphicMaterial();
}

void Graphic::SetMaterial(MaterialRef material) {
    material_.Set(std::move(material));
}

MaterialRef Graphic::materialForRendering() {
    MaterialRef current = material();
    const auto& components = gameObject().components();
    // Each modifier receives the result of the one before, so component order decides the final
    // material. A disabled modifier is passed over.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* modifier = ComponentCast<IMaterialModifier>(components[i].get());
        if (modifier && Enabled(*components[i])) current = modifier->GetModifiedMaterial(current);
    }
    return current;
}

// Null when the object has a plain Transform; mesh and OnPopulateMesh allow for that.
RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

// A disabled canvas does not end the search, which goes on to the parents.
Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

// Climbs from the object towards the root, and a single refusing filter ends the test. The
// rectangle itself is not tested here, so the caller has to do that first.
bool Graphic::Raycast(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = &transform(); t;) {
        bool stopAfterThis = false;
        for (const auto& component : t->gameObject().components()) {
            const Component& c = *component;
            if (const auto* canvas = ComponentCast<Canvas>(&c);
                canvas && canvas->overrideSorting() && Enabled(c))
                stopAfterThis = true;
            const auto* filter = ComponentCast<ICanvasRaycastFilter>(&c);
            if (!filter || !Enabled(c)) continue;
            if (const auto* group = ComponentCast<CanvasGroup>(&c)) {
                // Groups above one that ignores its parents' groups have no say.
                if (ignoreParentGroups) continue;
                // Once true, this stays true for the rest of the climb, because later groups are
                // skipped above. The group that sets it is still asked below, and filters that are
                // not groups go on being asked.
                ignoreParentGroups = group->ignoreParentGroups();
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        t = stopAfterThis ? nullptr : t->parent();
    }
    return true;
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
}

double Graphic::Now(bool unscaled) {
    return unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Starting from the colour shown now lets a fade that interrupts another continue without a
    // jump.
    const Color current = rendererColor();
    Color goal = target;
    // CrossFadeAlpha passes white with the wanted alpha; the white is dropped here and the current
    // red, green and blue stay.
    if (!useRGB) goal = {current.r, current.g, current.b, target.a};
    if (!useAlpha) goal.a = current.a;
    fade_ = {current, goal, Now(ignoreTimeScale), duration, ignoreTimeScale, !useRGB};
    // A duration of 0 makes rendererColor return the goal directly, before it would divide by the
    // duration.
    if (duration <= 0.0f || !gameObject().activeInHierarchy()) fade_ = {goal, goal, 0.0, 0.0f, true, false};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

Color Graphic::rendererColor() const {
    if (fade_.duration <= 0.0f) return fade_.to;
    // Half a second into a 2 second fade gives t 0.25, so alpha going from 1 to 0 reads 0.75. The
    // clamp holds the goal once the time is over.
    const float t =
        std::clamp(static_cast<float>((Now(fade_.unscaled) - fade_.start) / fade_.duration), 0.0f, 1.0f);
    return Lerp(fade_.from, fade_.to, t);
}

const VertexHelper& Graphic::mesh() {
    const RectTransform* rect = rectTransform();
    // Read before the build and stored after it, so a rectangle that changes during the build
    // causes another one on the next call.
    const unsigned rectVersion = rect ? rect->rectVersion() : 0u;
    if (!verticesDirty_ && rectVersion == builtRectVersion_ && !meshOutdated()) return mesh_;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    const auto& components = gameObject().components();
    // Effects change the mesh in place, each working on what the previous one left, so their
    // component order matters.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* effect = ComponentCast<BaseMeshEffect>(components[i].get());
        if (effect && Enabled(*effect)) effect->ModifyMesh(mesh_);
    }
    verticesDirty_ = false;
    builtRectVersion_ = rectVersion;
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect& r = rect->rect();
    const Color32 c = Color32::From(color_);
    // The vertices go round the rectangle from (xMin, yMin) through (xMin, yMax), and the two
    // triangles share the diagonal between vertices 0 and 2. Both have the same winding.
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f});
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

MaterialRef Graphic::defaultGraphicMaterial() {
    // Built on the first call and shared by each graphic without a material of its own, so a
    // change to it shows on all of them.
    static MaterialRef material = std::make_shared<UIMaterial>("Default UI Material", "UI/Default");
    return material;
}

std::vector<FieldAccessor> Graphic::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(Graphic, Color, color, SetColor),
            QUELLMOOR_PROPERTY(Graphic, bool, raycastTarget, SetRaycastTarget),
            QUELLMOOR_ASSET_FIELD(Graphic, material, material_)};
}

}  // namespace platform

QUELLMOOR_UI_ABSTRACT_COMPONENT("Platform.Graphic", platform::Graphic, platform::Behaviour)
