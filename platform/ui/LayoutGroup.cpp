#include "platform/ui/LayoutGroup.h"

#include "platform/SceneObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> result;
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        const SceneObject& object = child->gameObject();
        if (rect && object.activeInHierarchy() && !object.IsDestroying() &&
            !LayoutUtility::IgnoresLayout(object))
            result.push_back(rect);
    }
    return result;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingOnAxis = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rect = rectTransform();
    const float available = rect ? (axis == 0 ? rect->rect().width : rect->rect().height) : 0.0f;
    const float surplus = available - (requiredSpaceWithoutPadding + paddingOnAxis);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    const float size = child.sizeDelta()[axis];
    glm::vec2 position = child.anchoredPosition();
    position[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.pivot()[axis]) * scaleFactor;
    child.Drive(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), position, child.sizeDelta(), child.pivot());
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
    glm::vec2 delta = child.sizeDelta();
    delta[axis] = size;
    glm::vec2 position = child.anchoredPosition();
    position[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.pivot()[axis]) * scaleFactor;
    child.Drive(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), position, delta, child.pivot());
}

std::vector<FieldAccessor> LayoutGroup::ObjectTreeFields() {
    return {PropertyField<std::vector<int>, LayoutGroup>(
                "padding",
                [](const LayoutGroup& g) {
                    const RectOffset& p = g.padding_;
                    return std::vector<int>{p.left, p.right, p.top, p.bottom};
                },
                [](LayoutGroup& g, const std::vector<int>& v) {
                    if (v.size() != 4)
                        throw nlohmann::json::type_error::create(
                            302, "expected the padding [left, right, top, bottom]", nullptr);
                    g.padding_ = {v[0], v[1], v[2], v[3]};
                }),
            QUELLMOOR_PROPERTY(LayoutGroup, TextAnchor, childAlignment, SetChildAlignment)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.LayoutGroup", platform::LayoutGroup, platform::Behaviour)
