/*
 * Repeats the graphic's triangles at the four diagonal offsets of the effect distance, building
 * the whole stream before it replaces the helper's mesh.
 */
#include "platform/ui/Outline.h"

#include "platform/ui/UIFields.h"
#include "platform/ui/VertexHelper.h"

namespace platform {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const glm::vec2 d = effectDistance();
    const glm::vec2 offsets[] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    int start = 0;
    for (const glm::vec2& offset : offsets) {
        // The size before the pass ends its range and starts the next, so each pass works on what
        // the previous one added.
        const int end = static_cast<int>(stream.size());
        ApplyShadow(stream, start, end, offset.x, offset.y);
        start = end;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace platform

QUELLMOOR_COMPONENT("Platform.Outline", platform::Outline, platform::Shadow)
