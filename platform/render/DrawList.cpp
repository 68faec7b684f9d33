/*
 * Turns world triangles into sorted screen triangles for one camera. AddTriangle projects the
 * corners, clips them against the view, drops back faces on request and stores the rest as a fan.
 * Sort then puts everything in painter's order, and EndOf finds where a partial hand-out stops.
 * All triangles have to be added before the first run is asked for, because sorting happens once
 * and the position reached is an index into the sorted list.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Camera.h"

namespace platform {
namespace {

constexpr std::size_t kMaxClipped = 9;  // a triangle cut by six planes has at most nine corners

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Signed distance to one of the six planes of the clip volume (inside when not negative).
float PlaneDistance(const glm::vec4& c, int plane) {
    // Planes 0 and 1 bound x, 2 and 3 y, 4 and 5 z, the even one being the lower side. Plane 3,
    // for example, gives w - y.
    const int axis = plane / 2;
    return plane % 2 == 0 ? c.w + c[axis] : c.w - c[axis];
}

// Inside every plane: clipping would keep the corner as it is.
bool InsideClipVolume(const glm::vec4& c) {
    for (int plane = 0; plane < 6; ++plane)
        if (PlaneDistance(c, plane) < 0.0f) return false;
    return true;
}

}  // namespace

// The matrices and rectangle are taken here, so moving the camera later does not affect this list.
DrawList::DrawList(const Camera& camera, int targetHeight)
    : worldToCamera_(camera.worldToCameraMatrix()),
      projection_(camera.projectionMatrix()),
      pixels_(camera.pixelRect()),
      targetHeight_(static_cast<float>(targetHeight)) {}

int DrawList::AddState(DrawState state) {
    // Only the latest state is compared, so adding A, A, B, A returns 0, 0, 1, 2.
    if (!states_.empty() && states_.back() == state) return static_cast<int>(states_.size()) - 1;
    states_.push_back(std::move(state));
    return static_cast<int>(states_.size()) - 1;
}

float DrawList::ViewDepth(const glm::vec3& world) const {
    return (worldToCamera_ * glm::vec4(world, 1.0f)).z;
}

ScreenVertex DrawList::ToScreen(const ClipVertex& v) const {
    // Dividing by w waits until after clipping, which has removed the corners behind the camera.
    const float w = v.clip.w;
    const float x = pixels_.x + (v.clip.x / w + 1.0f) * 0.5f * pixels_.width;
    const float y = pixels_.y + (v.clip.y / w + 1.0f) * 0.5f * pixels_.height;
    // Flips v to a top-left origin and holds both coordinates within the texture.
    const glm::vec2 uv(std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(1.0f - v.uv.y, 0.0f, 1.0f));
    return {{x, targetHeight_ - y}, v.color, uv};
}

void DrawList::AddTriangle(const Corner (&corners)[3], int state, DrawOrder order, std::optional<float> depth,
                           bool cullBack, bool mirrored) {
    std::array<ClipVertex, kMaxClipped> polygon{};
    std::size_t count = 3;
    float depthSum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 view = worldToCamera_ * glm::vec4(corners[i].world, 1.0f);
        depthSum += view.z;
        polygon[i] = {projection_ * view, corners[i].color, corners[i].uv};
    }
    // Cut away what lies outside each plane of the view; most triangles lie wholly inside.
    const bool inside = InsideClipVolume(polygon[0].clip) && InsideClipVolume(polygon[1].clip) &&
                        InsideClipVolume(polygon[2].clip);
    // Each pass cuts the polygon left by the one before. It stays convex, so a plane adds at most
    // one corner.
    for (int plane = 0; plane < 6 && count > 0 && !inside; ++plane) {
        std::array<ClipVertex, kMaxClipped> kept{};
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const ClipVertex& a = polygon[i];
            const ClipVertex& b = polygon[(i + 1) % count];
            const float da = PlaneDistance(a.clip, plane);
            const float db = PlaneDistance(b.clip, plane);
            if (da >= 0.0f && keptCount < kMaxClipped) kept[keptCount++] = a;
            if ((da >= 0.0f) != (db >= 0.0f) && keptCount < kMaxClipped) {
                // The distances have opposite signs here, so the divisor is not zero. With da = 1
                // and db = -3, t is 0.25: the cut lies a quarter of the way from a to b.
                const float t = da / (da - db);
                kept[keptCount++] = {a.clip + (b.clip - a.clip) * t, Mix(a.color, b.color, t),
                                     a.uv + (b.uv - a.uv) * t};
            }
        }
        polygon = kept;
        count = keptCount;
    }
    if (count < 3) return;
    std::array<ScreenVertex, kMaxClipped> screen{};
    float area = 0.0f;  // twice the signed area with y up: negative when the corners run clockwise
    for (std::size_t i = 0; i < count; ++i) screen[i] = ToScreen(polygon[i]);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2& a = screen[i].position;
        const glm::vec2& b = screen[(i + 1) % count].position;
        area += a.x * (targetHeight_ - b.y) - b.x * (targetHeight_ - a.y);
    }
    // Front faces run clockwise on screen. A mirroring transform reverses that, so the test turns
    // round; a triangle of zero area passes either way.
    if (cullBack && (mirrored ? area < 0.0f : area > 0.0f)) return;
    // The triangle's own depth is the mean of its three corners before clipping, so being cut at
    // the view's edge does not change its place in the order.
    const float sortDepth = depth ? *depth : depthSum / 3.0f;
    if (!std::isfinite(sortDepth)) return;  // a degenerate transform; it would break the ordering
    // Five corners become the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 1; i + 1 < count; ++i)
        triangles_.push_back({{screen[0], screen[i], screen[i + 1]}, state, order, sortDepth, sequence_++});
}

void DrawList::Sort() {
    if (sorted_) return;
    sorted_ = true;
    std::sort(triangles_.begin(), triangles_.end(), [](const Triangle& a, const Triangle& b) {
        if (a.order.layer != b.order.layer) return a.order.layer < b.order.layer;
        if (a.order.order != b.order.order) return a.order.order < b.order.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        // std::sort does not keep equal elements in order, so the sequence number settles ties.
        return a.sequence < b.sequence;
    });
}

std::size_t DrawList::EndOf(DrawOrder last) const {
    // Starts at the first triangle not handed out, so the end never falls before it. For layer 1,
    // order 5, triangles at (1, 5) are included and (1, 6) or (2, 0) stops the search; if none
    // sorts above, the result is the list's size.
    const auto above = std::find_if(
        triangles_.begin() + static_cast<std::ptrdiff_t>(next_), triangles_.end(), [&](const Triangle& t) {
            return t.order.layer != last.layer ? t.order.layer > last.layer : t.order.order > last.order;
        });
    return static_cast<std::size_t>(above - triangles_.begin());
}

}  // namespace platform
