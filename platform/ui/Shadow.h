#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/UIVertex.h"

namespace platform {

struct FieldAccessor;

// A copy of the graphic's mesh in the effect colour, offset by the distance, drawn under it.
class Shadow : public BaseMeshEffect {
public:
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& colour);
    const glm::vec2& effectDistance() const { return effectDistance_; }
    void SetEffectDistance(const glm::vec2& distance);
    // The copy's alpha is the effect colour's times the graphic's vertex alpha.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    // Turns the stream's vertices [start, end) into the offset copy and appends the originals after them.
    void ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x, float y) const;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace platform
