#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/ComponentCast.h"
#include "platform/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

bool Active(const Component& c) {
    const auto* behaviour = ComponentCast<Behaviour>(&c);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class F>
float LayoutProperty(const RectTransform& rect, F property, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    for (const auto& c : rect.gameObject().components()) {
        const auto* element = ComponentCast<ILayoutElement>(c.get());
        if (!element || c->IsDestroying() || !Active(*c)) continue;
        const int priority = element->layoutPriority();
        if (priority < best) continue;
        const float v = property(*element);
        if (v < 0.0f) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const SceneObject& object) {
    for (const auto& c : object.components()) {
        const auto* ignorer = ComponentCast<ILayoutIgnorer>(c.get());
        if (ignorer && !c->IsDestroying() && Active(*c) && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace platform
