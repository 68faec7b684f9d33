#pragma once

#include <glm/glm.hpp>

#include "platform/Behaviour.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace platform {

struct FieldAccessor;

// Alpha, interactivity and pointer blocking for a whole subtree. Groups multiply down the hierarchy until a
// group that ignores its parents' groups.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Pointer hits pass through a group that does not block them.
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const override;

    // The product of the alphas of the enabled groups from the object up.
    static float GroupAlpha(const Transform& from);
    // False when an enabled group from the object up is not interactable.
    static bool GroupsAllowInteraction(const Transform& from);

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
