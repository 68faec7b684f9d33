#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/render/Material.h"
#include "platform/render/TextureSource.h"

namespace platform {

class Camera;

// A corner ready for SDL: position in the target's pixels (origin at the top left, y down), colour, and
// texture coordinates with the origin at the texture's top left.
struct ScreenVertex {
    glm::vec2 position{0.0f};
    Color color;
    glm::vec2 uv{0.0f};
};

// How a run of triangles is drawn: the texture (none: colour only) and the shader's effect with its amount
// (the brightness of Bright, the white of Flash).
struct DrawState {
    std::shared_ptr<const TextureSource> texture;
    ShaderEffect effect = ShaderEffect::None;
    float amount = 0.0f;

    bool operator==(const DrawState& other) const {
        return texture == other.texture && effect == other.effect && amount == other.amount;
    }
};

// Where a triangle goes in the painter's order: by sorting layer, then order within the layer, then from far
// to near; ties keep the order of adding.
struct DrawOrder {
    int layer = 0;
    int order = 0;
};

// What one camera draws in one frame: world triangles clipped to its view, projected into its part of the
// target and kept in the painter's order.
class DrawList {
public:
    // The target's height in pixels turns the cameras' bottom-up screen points into SDL's top-down ones.
    DrawList(const Camera& camera, int targetHeight);

    int AddState(DrawState state);

    struct Corner {
        glm::vec3 world;
        Color color;
        glm::vec2 uv;  // origin at the texture's bottom left
    };
    // depth: the sorting depth of the whole renderer (sprites, lines); none: the triangle's own. With
    // cullBack, a triangle whose back faces the camera is dropped (mirrored: the front counts as the back).
    void AddTriangle(const Corner (&corners)[3], int state, DrawOrder order, std::optional<float> depth,
                     bool cullBack, bool mirrored = false);

    // Distance along the camera's forward axis.
    float ViewDepth(const glm::vec3& world) const;

    // Runs of triangles with one state in the painter's order: call(state, vertices) with three vertices a
    // triangle. Each call goes on where the last one stopped, up to the triangles sorting at `last` (layer
    // value and order), or to the end without one.
    template <class F>
    void ForEachRun(F&& call, std::optional<DrawOrder> last = std::nullopt) {
        Sort();
        const std::size_t end = last ? EndOf(*last) : triangles_.size();
        std::vector<ScreenVertex> run;
        for (; next_ < end; ++next_) {
            const Triangle& t = triangles_[next_];
            run.insert(run.end(), std::begin(t.vertices), std::end(t.vertices));
            if (next_ + 1 < end && triangles_[next_ + 1].state == t.state) continue;
            call(states_[static_cast<std::size_t>(t.state)], run);
            run.clear();
        }
    }

    std::size_t triangleCount() const { return triangles_.size(); }

private:
    struct Triangle {
        ScreenVertex vertices[3];
        int state;
        DrawOrder order;
        float depth;
        std::uint32_t sequence;
    };
    struct ClipVertex {
        glm::vec4 clip;
        Color color;
        glm::vec2 uv;
    };

    // Sorts once, before the first run is handed out.
    void Sort();
    // The first triangle that sorts above the layer value and order.
    std::size_t EndOf(DrawOrder last) const;
    ScreenVertex ToScreen(const ClipVertex& v) const;

    glm::mat4 worldToCamera_;
    glm::mat4 projection_;
    Rect pixels_;
    float targetHeight_;
    std::vector<DrawState> states_;
    std::vector<Triangle> triangles_;
    std::uint32_t sequence_ = 0;
    bool sorted_ = false;
    std::size_t next_ = 0;  // the first triangle not handed out yet
};

}  // namespace platform
