#include "platform/ui/LayoutPass.h"

#include "platform/ComponentCast.h"
#include "platform/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {
namespace {

template <class T, class F>
void ForEachActive(const SceneObject& object, F&& call) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        auto* t = ComponentCast<T>(c);
        if (!t || c->IsDestroying()) continue;
        if (auto* b = ComponentCast<Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
        call(*t);
    }
}

void CalculateInputs(Transform& t, bool horizontal) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (Transform* child : t.children()) CalculateInputs(*child, horizontal);
    ForEachActive<ILayoutElement>(t.gameObject(), [&](ILayoutElement& e) {
        if (horizontal) {
            e.CalculateLayoutInputHorizontal();
        } else {
            e.CalculateLayoutInputVertical();
        }
    });
}

void Control(ILayoutController& c, bool horizontal) {
    if (horizontal) {
        c.SetLayoutHorizontal();
    } else {
        c.SetLayoutVertical();
    }
}

void Controllers(Transform& t, bool horizontal, bool driven) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (!driven)
        ForEachActive<ILayoutSelfController>(t.gameObject(),
                                             [&](ILayoutController& c) { Control(c, horizontal); });
    ForEachActive<ILayoutController>(t.gameObject(), [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) Control(c, horizontal);
    });
    for (Transform* child : t.children()) Controllers(*child, horizontal, false);
}

}  // namespace

void LayoutPass::Run(Transform& root, bool rootDriven) {
    CalculateInputs(root, true);
    Controllers(root, true, rootDriven);
    CalculateInputs(root, false);
    Controllers(root, false, rootDriven);
}

}  // namespace platform
