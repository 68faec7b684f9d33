/*
 * Answers how the canvas groups on an object and its ancestors combine. GroupAlpha and
 * GroupsAllowInteraction share one upward walk, which skips disabled groups and stops at a group
 * that ignores its parents; pointer blocking is answered by each group for itself.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/ComponentCast.h"
#include "platform/SceneObject.h"
#include "platform/ui/UIFields.h"

namespace platform {
namespace {

// Calls visit(group) for each enabled group from the object up, stopping after one that ignores its
// parents; visit answers false to stop early.
template <class F>
void WalkGroups(const Transform& from, F&& visit) {
    for (const Transform* t = &from; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            const auto* group = ComponentCast<CanvasGroup>(c.get());
            if (!group || !group->isActiveAndEnabled()) continue;
            // The ignoring group is visited before the walk ends, so its own settings still count.
            // The return also skips components after it on the same object.
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::IsRaycastLocationValid(const glm::vec2&, const CanvasCamera*) const {
    return blocksRaycasts_;
}

float CanvasGroup::GroupAlpha(const Transform& from) {
    float alpha = 1.0f;
    WalkGroups(from, [&](const CanvasGroup& g) {
        // Alphas of 0.5 on a child and 0.5 on its parent give 0.25; with no groups the result
        // stays 1.
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const Transform& from) {
    bool allowed = true;
    WalkGroups(from, [&](const CanvasGroup& g) {
        // One non-interactable group settles the answer and ends the walk, so an interactable
        // parent cannot turn it back on.
        allowed = g.interactable_;
        return allowed;
    });
    return allowed;
}

std::vector<FieldAccessor> CanvasGroup::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(CanvasGroup, float, alpha, SetAlpha),
            QUELLMOOR_PROPERTY(CanvasGroup, bool, interactable, SetInteractable),
            QUELLMOOR_PROPERTY(CanvasGroup, bool, blocksRaycasts, SetBlocksRaycasts),
            QUELLMOOR_PROPERTY(CanvasGroup, bool, ignoreParentGroups, SetIgnoreParentGroups)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.CanvasGroup", platform::CanvasGroup, platform::Behaviour)
