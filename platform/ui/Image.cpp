/*
 * Draws a sprite as quads and answers pointer hits by the sprite's alpha. OnPopulateMesh picks a
 * generator by type; the generators take positions from the rectangle and texture coordinates from
 * OuterUV, and emit their quads through AddQuad. Radial fills split the rectangle into halves or
 * quarters with SubQuad and trim each one with RadialCut. Measurements, mesh and hit test all read
 * overrideSprite(), which falls back to the assigned sprite. Setters that change the look mark the
 * graphic dirty.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(Image::Type, {{Image::Type::Simple, "Simple"},
                                  {Image::Type::Sliced, "Sliced"},
                                  {Image::Type::Tiled, "Tiled"},
                                  {Image::Type::Filled, "Filled"}})
QUELLMOOR_JSON_ENUM(Image::FillMethod, {{Image::FillMethod::Horizontal, "Horizontal"},
                                        {Image::FillMethod::Vertical, "Vertical"},
                                        {Image::FillMethod::Radial90, "Radial90"},
                                        {Image::FillMethod::Radial180, "Radial180"},
                                        {Image::FillMethod::Radial360, "Radial360"}})

namespace {

using Quad = std::array<glm::vec2, 4>;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void AddQuad(VertexHelper& vh, const Quad& xy, Color32 color, const Quad& uv) {
    // Triangle indices count from the vertices already in the helper, so the start has to be read
    // before the four are added.
    const int start = vh.currentVertCount();
    for (int i = 0; i < 4; ++i) vh.AddVert({xy[i], 0.0f}, color, uv[i]);
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void AddQuad(VertexHelper& vh, glm::vec2 posMin, glm::vec2 posMax, Color32 color, glm::vec2 uvMin,
             glm::vec2 uvMax) {
    // The corners run lower left, upper left, upper right, lower right. The corner numbers of
    // RadialCut and the vertex order of SubQuad rely on the same sequence.
    AddQuad(vh, {posMin, glm::vec2(posMin.x, posMax.y), posMax, glm::vec2(posMax.x, posMin.y)}, color,
            {uvMin, glm::vec2(uvMin.x, uvMax.y), uvMax, glm::vec2(uvMax.x, uvMin.y)});
}

// Cuts the corner quad along a line from its corner at the angle (given by its cosine and sine).
void RadialCut(Quad& xy, float cos, float sin, bool invert, int corner) {
    // i0 is the corner the cut turns around and i2 the one opposite; i1 and i3 are its neighbours.
    const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
    // At odd corners i1 lies along x from the corner and i3 along y; at even corners it is the
    // other way round. So this branch does the same cut with the two neighbours swapped.
    if ((corner & 1) == 1) {
        if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i2].x = xy[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                xy[i2].y = Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i3].y = xy[i2].y;
            }
        } else {
            cos = sin = 1.0f;
        }
        if (!invert) {
            xy[i3].x = Lerp(xy[i0].x, xy[i2].x, cos);
        } else {
            xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
        }
        return;
    }
    if (cos > sin) {
        // Dividing by the larger value finds where the line leaves the unit square. At 22.5
        // degrees the sine becomes 0.414 and the cosine 1, so the line meets the far vertical edge
        // 41.4 percent of the way along it. Two vertices then coincide there and the quad has
        // become a triangle.
        sin /= cos;
        cos = 1.0f;
        if (!invert) {
            xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
            xy[i2].y = xy[i1].y;
        }
    } else if (sin > cos) {
        cos /= sin;
        sin = 1.0f;
        if (invert) {
            xy[i2].x = Lerp(xy[i0].x, xy[i2].x, cos);
            xy[i3].x = xy[i2].x;
        }
    } else {
        // At 45 degrees the line runs through the opposite corner, so i2 stays where it is.
        cos = sin = 1.0f;
    }
    if (invert) {
        xy[i3].y = Lerp(xy[i0].y, xy[i2].y, sin);
    } else {
        xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
    }
}

// False when nothing of the quad remains.
bool RadialCut(Quad& xy, Quad& uv, float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    // Without invert the part next to the corner's horizontal edge is kept, with invert the part
    // next to its vertical edge. A clockwise sweep starts at the vertical edge for even corners
    // and at the horizontal one for odd corners, so the flag flips for the latter.
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > 0.999f) return true;
    float angle = std::clamp(fill, 0.0f, 1.0f);
    // The inverted cut keeps what lies beyond the line, so the angle is measured from the other
    // edge: a fill of 0.25 puts the line at 67.5 degrees.
    if (invert) angle = 1.0f - angle;
    angle *= 90.0f * 3.14159265358979f / 180.0f;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    // Positions and texture coordinates get the same cut, so the picture is cropped and not
    // distorted.
    RadialCut(xy, cos, sin, invert, corner);
    RadialCut(uv, cos, sin, invert, corner);
    return true;
}

// The part [f0, f1] x [g0, g1] of the drawing rectangle v and the uv rectangle t.
void SubQuad(Quad& xy, Quad& uv, const glm::vec4& v, const glm::vec4& t, float fx0, float fx1, float fy0,
             float fy1) {
    // Vertices 0 and 1 form the left edge, 2 and 3 the right one. All four are rewritten, so a
    // quad trimmed earlier can be passed in again.
    xy[0].x = xy[1].x = Lerp(v.x, v.z, fx0);
    xy[2].x = xy[3].x = Lerp(v.x, v.z, fx1);
    xy[0].y = xy[3].y = Lerp(v.y, v.w, fy0);
    xy[1].y = xy[2].y = Lerp(v.y, v.w, fy1);
    uv[0].x = uv[1].x = Lerp(t.x, t.z, fx0);
    uv[2].x = uv[3].x = Lerp(t.x, t.z, fx1);
    uv[0].y = uv[3].y = Lerp(t.y, t.w, fy0);
    uv[1].y = uv[2].y = Lerp(t.y, t.w, fy1);
}

// Shrinks the side that is too long and shares out the freed space by the pivot. A 200 by 100
// sprite in a 100 by 100 rectangle gets height 50, and with a pivot of 0.5 its y moves up by 25.
void PreserveAspect(Rect& rect, glm::vec2 pivot, glm::vec2 spriteSize) {
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    if (spriteRatio > rectRatio) {
        const float oldHeight = rect.height;
        rect.height = rect.width / spriteRatio;
        rect.y += (oldHeight - rect.height) * pivot.y;
    } else {
        const float oldWidth = rect.width;
        rect.width = rect.height * spriteRatio;
        rect.x += (oldWidth - rect.width) * pivot.x;
    }
}

// Borders in canvas units, shrunk when the rectangle is smaller than they are together.
glm::vec4 AdjustedBorders(glm::vec4 border, const Rect& rect) {
    for (int axis = 0; axis <= 1; ++axis) {
        const float size = axis == 0 ? rect.width : rect.height;
        const float combined = border[axis] + border[axis + 2];
        if (size < combined && combined != 0.0f) {
            // Borders of 30 and 10 in a width of 20 give the ratio 0.5 and become 15 and 5, so the
            // two sides meet without overlapping.
            const float ratio = size / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

}  // namespace

void Image::SetSprite(SpriteRef sprite) {
    if (sprite == sprite_.get()) return;
    sprite_.Set(std::move(sprite));
    // Another sprite can bring another texture and preferred size as well as new vertices, so
    // everything is marked.
    SetAllDirty();
}

void Image::SetOverrideSprite(SpriteRef sprite) {
    // Passing null removes the override, and overrideSprite() returns the assigned sprite again.
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
    preserveAspect_ = value;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    fillCenter_ = value;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    // Origin numbers mean different sides or corners for each method, so an old one can't be
    // carried over. Callers have to set the method first and the origin after it.
    if (method != fillMethod_) fillOrigin_ = 0;
    fillMethod_ = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // GenerateFilled scales the rectangle by this amount without a further clamp in the linear
    // methods, so the range is enforced here.
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    fillClockwise_ = value;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}

// One side above zero is enough. Without a sprite the result is false, which sends GenerateSliced
// to the plain quad.
bool Image::hasBorder() const {
    const SpriteRef& s = overrideSprite();
    return s && (s->border().x > 0 || s->border().y > 0 || s->border().z > 0 || s->border().w > 0);
}

// A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite
// pixels cover 32 canvas units. A missing sprite or canvas counts as 100, and a reference that
// isn't positive gives 1, so that callers can divide by the result.
float Image::pixelsPerUnit() const {
    const SpriteRef& s = overrideSprite();
    const float spritePixels = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePixels / reference : 1.0f;
}

TextureRef Image::mainTexture() const {
    const SpriteRef& s = overrideSprite();
    return s ? SharedOf(s->texture()) : nullptr;
}

void Image::SetNativeSize() {
    const SpriteRef& s = overrideSprite();
    RectTransform* rect = rectTransform();
    if (!s || !rect) return;
    const float ppu = pixelsPerUnit();
    // The anchors are brought together first so that the size delta stands for the whole size and
    // not for a difference from a stretched span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

float Image::preferredWidth() const {
    const SpriteRef& s = overrideSprite();
    if (!s) return 0.0f;
    // Sliced and tiled images ask just for their two borders, because the middle can shrink to
    // nothing. Borders of 12 and 12 at 2 pixels per unit give 12.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const SpriteRef& s = overrideSprite();
    if (!s) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// Returns left, bottom, right and top. Sprite rectangles count rows from the top of the texture
// while v grows upwards, so y is flipped: rows 10 to 30 of a texture 100 high become 0.7 to 0.9.
// Without a usable texture the full range from 0 to 1 is returned.
glm::vec4 Image::OuterUV() const {
    const SpriteRef& s = overrideSprite();
    const UITexture* texture = s ? s->texture().get() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const Rect& r = s->rect();
    return {r.x / w, (h - r.yMax()) / h, r.xMax() / w, (h - r.y) / h};
}

glm::vec4 Image::DrawingDimensions() const {
    const RectTransform* rectTransform = this->rectTransform();
    Rect r = rectTransform->rect();
    const SpriteRef& s = overrideSprite();
    // The sprite's size is tested because PreserveAspect divides by its height and then by the
    // ratio.
    if (preserveAspect_ && s && s->rect().width > 0 && s->rect().height > 0)
        PreserveAspect(r, rectTransform->pivot(), {s->rect().width, s->rect().height});
    return {r.x, r.y, r.xMax(), r.yMax()};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // The generators use the rect transform without testing it, so this check has to come before
    // them.
    if (!rectTransform()) return;
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh);
            return;
        case Type::Sliced:
        case Type::Tiled:
            GenerateSliced(vh);
            return;
        case Type::Filled:
            GenerateFilled(vh);
            return;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const glm::vec4 v = DrawingDimensions();
    const glm::vec4 uv = OuterUV();
    AddQuad(vh, {v.x, v.y}, {v.z, v.w}, Color32::From(color()), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSliced(VertexHelper& vh) const {
    // The plain quad follows preserveAspect through DrawingDimensions, whereas the nine parts
    // below span the whole rectangle.
    if (!hasBorder()) {
        GenerateSimple(vh);
        return;
    }
    const SpriteRef& s = overrideSprite();
    const Rect rect = rectTransform()->rect();
    const float ppu = pixelsPerUnit();
    const glm::vec4 border = AdjustedBorders(s->border() / ppu, rect);
    const glm::vec4 outer = OuterUV();
    const UITexture* texture = s->texture().get();
    // Without a texture OuterUV covers 0 to 1 for the sprite alone, so the sprite's own size is
    // the matching divisor.
    const float tw = texture ? static_cast<float>(texture->width()) : s->rect().width;
    const float th = texture ? static_cast<float>(texture->height()) : s->rect().height;
    // Texture coordinates use the border in sprite pixels, positions use it in canvas units. A
    // border of 20 pixels at 2 pixels per unit in a texture 100 wide takes 10 units on the canvas
    // and 0.2 of the texture.
    const glm::vec4 inner(outer.x + s->border().x / tw, outer.y + s->border().y / th,
                          outer.z - s->border().z / tw, outer.w - s->border().w / th);
    // The four points hold the grid lines of both axes: part (x, y) takes its x limits from
    // entries x and x + 1 and its y limits from entries y and y + 1.
    const std::array<glm::vec2, 4> vert{
        glm::vec2(rect.x, rect.y), glm::vec2(rect.x + border.x, rect.y + border.y),
        glm::vec2(rect.xMax() - border.z, rect.yMax() - border.w), glm::vec2(rect.xMax(), rect.yMax())};
    const std::array<glm::vec2, 4> uv{glm::vec2(outer.x, outer.y), glm::vec2(inner.x, inner.y),
                                      glm::vec2(inner.z, inner.w), glm::vec2(outer.z, outer.w)};
    const Color32 c = Color32::From(color());
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            AddQuad(vh, {vert[x].x, vert[y].y}, {vert[x + 1].x, vert[y + 1].y}, c, {uv[x].x, uv[y].y},
                    {uv[x + 1].x, uv[y + 1].y});
        }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (fillAmount_ < 0.001f) return;
    glm::vec4 v = DrawingDimensions();
    glm::vec4 t = OuterUV();
    const Color32 c = Color32::From(color());
    if (fillMethod_ == FillMethod::Horizontal) {
        const float fill = (t.z - t.x) * fillAmount_;
        // Positions and texture coordinates are cut by the same fraction. At 0.25 from the right,
        // a quad from 0 to 200 starts at 150 and shows the last quarter of the sprite.
        if (fillOrigin_ == 1) {
            v.x = v.z - (v.z - v.x) * fillAmount_;
            t.x = t.z - fill;
        } else {
            v.z = v.x + (v.z - v.x) * fillAmount_;
            t.z = t.x + fill;
        }
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float fill = (t.w - t.y) * fillAmount_;
        if (fillOrigin_ == 1) {
            v.y = v.w - (v.w - v.y) * fillAmount_;
            t.y = t.w - fill;
        } else {
            v.w = v.y + (v.w - v.y) * fillAmount_;
            t.w = t.y + fill;
        }
    }
    Quad xy{glm::vec2(v.x, v.y), glm::vec2(v.x, v.w), glm::vec2(v.z, v.w), glm::vec2(v.z, v.y)};
    Quad uv{glm::vec2(t.x, t.y), glm::vec2(t.x, t.w), glm::vec2(t.z, t.w), glm::vec2(t.z, t.y)};
    const bool radial = fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical;
    // A linear fill is already cut to size and a full radial one needs no cut, so one quad is
    // enough.
    if (fillAmount_ >= 1.0f || !radial) {
        AddQuad(vh, xy, c, uv);
        return;
    }
    if (fillMethod_ == FillMethod::Radial90) {
        // The origin serves directly as the corner number, since Origin90 lists the corners in
        // vertex order.
        if (RadialCut(xy, uv, fillAmount_, fillClockwise_, fillOrigin_)) AddQuad(vh, xy, c, uv);
        return;
    }
    if (fillMethod_ == FillMethod::Radial180) {
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the half a clockwise sweep covers first: left for a bottom origin, top for
            // left, right for top and bottom for right.
            const int even = fillOrigin_ > 1 ? 1 : 0;
            float fx0 = 0, fx1 = 1, fy0 = 0, fy1 = 1;
            if (fillOrigin_ == 0 || fillOrigin_ == 2) {
                fx0 = side == even ? 0.0f : 0.5f;
                fx1 = side == even ? 0.5f : 1.0f;
            } else {
                fy0 = side == even ? 0.5f : 0.0f;
                fy1 = side == even ? 1.0f : 0.5f;
            }
            SubQuad(xy, uv, v, t, fx0, fx1, fy0, fy1);
            // Each half takes its share of the doubled amount. At 0.75 clockwise, side 0 gets 1.5,
            // clamped to 1, and side 1 gets 0.5; counterclockwise the order is reversed.
            const float value = fillClockwise_ ? fillAmount_ * 2.0f - side : fillAmount_ * 2.0f - (1 - side);
            // The corner works out to the middle of the origin's edge. For a bottom origin that is
            // corner 3 of the left half and corner 0 of the right half.
            if (RadialCut(xy, uv, std::clamp(value, 0.0f, 1.0f), fillClockwise_,
                          (side + fillOrigin_ + 3) % 4))
                AddQuad(vh, xy, c, uv);
        }
        return;
    }
    for (int corner = 0; corner < 4; ++corner) {
        const float fx0 = corner < 2 ? 0.0f : 0.5f;
        const float fx1 = corner < 2 ? 0.5f : 1.0f;
        const float fy0 = corner == 0 || corner == 3 ? 0.0f : 0.5f;
        const float fy1 = corner == 0 || corner == 3 ? 0.5f : 1.0f;
        // RadialCut moved the vertices in the previous pass, so each quarter is built afresh from
        // v and t.
        SubQuad(xy, uv, v, t, fx0, fx1, fy0, fy1);
        // The turn is the quarter's place in a clockwise sweep from the origin. At 0.625 the
        // quarters have 2.5 to share: turns 0 and 1 are full, turn 2 is half filled and turn 3
        // drops out.
        const int turn = (corner + fillOrigin_) % 4;
        const float value = fillClockwise_ ? fillAmount_ * 4.0f - turn : fillAmount_ * 4.0f - (3 - turn);
        // The corner opposite the quarter's own is the centre of the rectangle, around which all
        // four cuts turn.
        if (RadialCut(xy, uv, std::clamp(value, 0.0f, 1.0f), fillClockwise_, (corner + 2) % 4))
            AddQuad(vh, xy, c, uv);
    }
}

bool Image::IsRaycastLocationValid(const glm::vec2& screenPoint, const CanvasCamera* eventCamera) const {
    // A threshold of 0 or less accepts the point without reading the texture; above 1 no alpha
    // could reach it.
    if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
    const SpriteRef& s = overrideSprite();
    const UITexture* texture = s ? s->texture().get() : nullptr;
    const RectTransform* rectTransform = this->rectTransform();
    if (!texture || !rectTransform) return true;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, screenPoint, eventCamera,
                                                                  local))
        return false;
    Rect rect = rectTransform->rect();
    if (preserveAspect_) PreserveAspect(rect, rectTransform->pivot(), {s->rect().width, s->rect().height});
    // From the rectangle's lower-left corner, then into the sprite's pixels.
    local -= glm::vec2(rect.x, rect.y);
    const glm::vec2 size(rect.width, rect.height);
    const glm::vec2 spriteSize(s->rect().width, s->rect().height);
    if ((type_ == Type::Sliced || type_ == Type::Tiled) && hasBorder()) {
        const glm::vec4 border = s->border();
        const glm::vec4 adjusted = AdjustedBorders(border / pixelsPerUnit(), rect);
        // Points in a border keep their distance from the nearer edge, and points between are
        // scaled to the sprite's middle. With a size of 200, a sprite of 60, borders of 20 and a
        // ratio of 1, 190 maps to 50 and 100 maps to 30.
        for (int i = 0; i < 2; ++i) {
            if (local[i] <= adjusted[i]) continue;
            if (size[i] - local[i] <= adjusted[i + 2]) {
                local[i] -= size[i] - spriteSize[i];
                continue;
            }
            const float span = size[i] - adjusted[i + 2] - adjusted[i];
            const float lerp = span > 0.0f ? (local[i] - adjusted[i]) / span : 0.0f;
            local[i] = Lerp(border[i], spriteSize[i] - border[i + 2], lerp);
        }
    } else if (size.x > 0.0f && size.y > 0.0f) {
        local = local * spriteSize / size;
    }
    // Sprite rectangles count rows from the top of the texture; local y counts up from the sprite's bottom.
    const Rect& area = s->rect();
    // A point on the far edge would fall one pixel past the sprite, so both coordinates are held
    // inside its rectangle and can't pick up a neighbour in a shared texture.
    const int x = std::clamp(static_cast<int>(std::floor(area.x + local.x)), static_cast<int>(area.x),
                             static_cast<int>(area.xMax()) - 1);
    const int y = std::clamp(static_cast<int>(std::floor(area.yMax() - local.y)), static_cast<int>(area.y),
                             static_cast<int>(area.yMax()) - 1);
    // GetPixel is called only with coordinates inside the texture; a sprite rectangle that reaches
    // beyond it lets the hit through.
    if (x < 0 || y < 0 || x >= texture->width() || y >= texture->height()) return true;
    return texture->GetPixel(x, y).a / 255.0f >= alphaHitTestMinimumThreshold_;
}

std::vector<FieldAccessor> Image::ObjectTreeFields() {
    // fillMethod comes before fillOrigin in the list: SetFillMethod puts the origin back to 0 when
    // the method changes, so writing them the other way round would lose the origin.
    return {QUELLMOOR_ASSET_FIELD(Image, sprite, sprite_),
            QUELLMOOR_PROPERTY(Image, Type, type, SetType),
            QUELLMOOR_PROPERTY(Image, bool, preserveAspect, SetPreserveAspect),
            QUELLMOOR_PROPERTY(Image, bool, fillCenter, SetFillCenter),
            QUELLMOOR_PROPERTY(Image, FillMethod, fillMethod, SetFillMethod),
            QUELLMOOR_PROPERTY(Image, float, fillAmount, SetFillAmount),
            QUELLMOOR_PROPERTY(Image, bool, fillClockwise, SetFillClockwise),
            QUELLMOOR_PROPERTY(Image, int, fillOrigin, SetFillOrigin),
            QUELLMOOR_PROPERTY(Image, float, alphaHitTestMinimumThreshold, SetAlphaHitTestMinimumThreshold)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Image", platform::Image, platform::MaskableGraphic)
