#include "platform/ui/BaseMeshEffect.h"

#include "platform/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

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
