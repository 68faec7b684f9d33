#include "platform/ui/MaskUtilities.h"

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"

namespace platform {

Transform* MaskUtilities::FindRootSortOverrideCanvas(const Transform& start) {
    Transform* found = nullptr;
    for (const Transform* t = &start; t; t = t->parent()) {
        for (auto* canvas : t->gameObject().GetComponents<Canvas>()) {
            if (!canvas->isActiveAndEnabled()) continue;
            found = &canvas->transform();
            if (canvas->overrideSorting()) return found;
        }
    }
    return found;
}

int MaskUtilities::GetStencilDepth(const Transform& start, const Transform* stopAfter) {
    int depth = 0;
    if (&start == stopAfter) return depth;
    for (const Transform* t = start.parent(); t; t = t->parent()) {
        for (auto* mask : t->gameObject().GetComponents<Mask>()) {
            if (mask->MaskEnabled()) {
                ++depth;
                break;
            }
        }
        if (t == stopAfter) break;
    }
    return depth;
}

std::vector<RectMask2D*> MaskUtilities::GetRectMasksForClip(const Transform& start) {
    std::vector<RectMask2D*> masks;
    const Transform* stop = FindRootSortOverrideCanvas(start);
    for (const Transform* t = &start; t; t = t->parent()) {
        for (auto* mask : t->gameObject().GetComponents<RectMask2D>())
            if (mask->isActiveAndEnabled()) masks.push_back(mask);
        if (t == stop) break;
    }
    return masks;
}

}  // namespace platform
