/*
 * Clips pixel rectangles and recognises pairs of triangles that can be drawn as one rectangle.
 * AsQuad takes the bounding box of six indexed vertices, then turns the pair down unless colour,
 * area, corners and texture coordinates all fit. An empty result means the pair has to be drawn as
 * triangles.
 */
#include "platform/ui/UIDrawBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Rectangles that do not meet give a zero size: 10 by 10 at (0, 0) and 5 by 5 at (20, 0) give
    // 0 by 5 at (20, 0).
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::optional<UIDrawBackend::Quad> UIDrawBackend::AsQuad(const UIDrawCall& call, std::size_t t) {
    const std::vector<int>& indices = *call.indices;
    if (t + 6 > indices.size()) return std::nullopt;
    const UIDrawVertex* v[6];
    for (int k = 0; k < 6; ++k) v[k] = &(*call.vertices)[static_cast<std::size_t>(indices[t + k])];
    Quad q{v[0]->x, v[0]->y, v[0]->x, v[0]->y, 0, 0, 0, 0, v[0]->color};
    for (const UIDrawVertex* p : v) {
        if (!(p->color == q.color)) return std::nullopt;
        q.x0 = std::min(q.x0, p->x);
        q.x1 = std::max(q.x1, p->x);
        q.y0 = std::min(q.y0, p->y);
        q.y1 = std::max(q.y1, p->y);
    }
    const float w = q.x1 - q.x0, h = q.y1 - q.y0;
    if (w <= 0.0f || h <= 0.0f) return std::nullopt;
    constexpr float kEps = 1e-3f;
    auto near = [](float a, float b) { return std::abs(a - b) <= kEps; };
    float area = 0.0f;
    for (int tri = 0; tri < 2; ++tri) {
        const UIDrawVertex &a = *v[tri * 3], &b = *v[tri * 3 + 1], &c = *v[tri * 3 + 2];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    // The tolerance grows with the sides: a 10 by 4 box needs 20 + 20 = 40, give or take 0.014.
    if (std::abs(area - w * h) > kEps * (w + h)) return std::nullopt;
    float u[2] = {0, 0}, vv[2] = {0, 0};
    bool uSet[2] = {false, false}, vSet[2] = {false, false};
    for (const UIDrawVertex* p : v) {
        const bool left = near(p->x, q.x0), right = near(p->x, q.x1);
        const bool top = near(p->y, q.y0), bottom = near(p->y, q.y1);
        if ((!left && !right) || (!top && !bottom)) return std::nullopt;
        const int ix = left ? 0 : 1, iy = top ? 0 : 1;
        // u may depend only on left or right and v only on top or bottom, so a texture turned by
        // 90 degrees is refused.
        if ((uSet[ix] && !near(u[ix], p->u)) || (vSet[iy] && !near(vv[iy], p->v))) return std::nullopt;
        u[ix] = p->u;
        vv[iy] = p->v;
        uSet[ix] = vSet[iy] = true;
    }
    // A box no wider than 0.001 ends here: every vertex counts as left, so the right u is never
    // set.
    if (!uSet[0] || !uSet[1] || !vSet[0] || !vSet[1]) return std::nullopt;
    q.u0 = u[0];
    q.u1 = u[1];
    q.v0 = vv[0];
    q.v1 = vv[1];
    return q;
}

}  // namespace platform
