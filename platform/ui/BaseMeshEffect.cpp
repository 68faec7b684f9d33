/*
 * Marks the graphic's vertices dirty when the effect is enabled, disabled, destroyed or changed,
 * so that the mesh is built again with or without it. On an object without a graphic this does
 * nothing.
 */
#include "platform/ui/BaseMeshEffect.h"

#include "platform/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFields.h"

namespace platform {

std::vector<FieldAccessor> BaseMeshEffect::ObjectTreeFields() {
    return {};
}

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::GraphicChanged() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    GraphicChanged();
}
void BaseMeshEffect::OnDisable() {
    GraphicChanged();
}
void BaseMeshEffect::OnDestroy() {
    GraphicChanged();
}

}  // namespace platform

QUELLMOOR_UI_ABSTRACT_COMPONENT("Platform.BaseMeshEffect", platform::BaseMeshEffect, platform::Behaviour)
