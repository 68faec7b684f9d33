/*
 * Draws UI triangles and rectangles into RGBA bytes on the CPU. SurfaceDrawBackend::Draw clips
 * each call, sends index runs recognised as quads to Blit or Fill, and passes the rest to
 * Triangle. Span decides which pixels a rectangle or bounding box covers, and the small blend
 * helpers write them. Coverage is tested at pixel centres with half-open ranges, so neighbouring
 * shapes do not blend a shared border twice.
 */
#include "platform/ui/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Divides by 255 without a division, rounding down, for products of two bytes: 254 gives 0, 255
// gives 1 and 65025 gives 255.
inline int Div255(int x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Pixels are RGBA bytes; as a little-endian word red and blue sit in the even bytes, green and alpha in the
// odd ones, so two channels blend in one multiply. Each lane holds at most 255 * 255.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

// Divides both 16-bit lanes by 255 at once. The added 0x80 makes it round instead of truncate: a
// lane of 127 gives 0, one of 128 gives 1. The largest lane, 65025, grows to 65407, so nothing
// carries into its neighbour.
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    return ((x + 0x00800080u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// dst = src * a + dst * (255 - a), over 255; the source's alpha counts as 255, so alpha ends as
// a + dstA * (255 - a) / 255. srcRB and srcGA hold the source's lanes already multiplied by a.
inline void Over(std::uint8_t* pixel, std::uint32_t srcRB, std::uint32_t srcGA, std::uint32_t inverse) {
    std::uint32_t d;
    // memcpy reads the word without breaking aliasing or alignment rules.
    std::memcpy(&d, pixel, 4);
    // The inverse must be 255 minus the alpha already in the source lanes, or a lane could
    // overflow. For source 200 over 100 at alpha 128, 200 * 128 + 100 * 127 = 38300, which becomes
    // 150.
    const std::uint32_t rb = Div255Lanes((d & kLanes) * inverse + srcRB);
    const std::uint32_t ga = Div255Lanes(((d >> 8) & kLanes) * inverse + srcGA);
    d = rb | (ga << 8);
    std::memcpy(pixel, &d, 4);
}

inline void Over(std::uint8_t* pixel, int r, int g, int b, int a) {
    const auto ua = static_cast<std::uint32_t>(a);
    // Puts 255 in the alpha lane, so after the multiply that lane carries a itself.
    Over(pixel, (static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(b) << 16)) * ua,
         (static_cast<std::uint32_t>(g) | (255u << 16)) * ua, 255u - ua);
}

// Blends one pixel. Additive mode adds the colour scaled by alpha, stops at 255 and leaves the
// destination's alpha alone: 200 plus 255 at alpha 128 would be 328 and is stored as 255.
inline void Put(std::uint8_t* d, int r, int g, int b, int a, bool additive) {
    if (a <= 0) return;
    if (additive) {
        d[0] = static_cast<std::uint8_t>(std::min(255, d[0] + Div255(r * a)));
        d[1] = static_cast<std::uint8_t>(std::min(255, d[1] + Div255(g * a)));
        d[2] = static_cast<std::uint8_t>(std::min(255, d[2] + Div255(b * a)));
        return;
    }
    if (a >= 255) {
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        d[3] = 255;
        return;
    }
    Over(d, r, g, b, a);
}

inline int Luma(int r, int g, int b) {
    // The weights add up to 256, so white stays 255 after the shift and no result exceeds a byte.
    return (r * 77 + g * 150 + b * 29) >> 8;
}

// The texel's colour times the modulating colour, blended into d.
template <TexelMode kTexels, bool kAdditive>
[[gnu::always_inline]] inline void ShadeAs(const std::uint8_t* texel, int mr, int mg, int mb, int ma,
                                           std::uint8_t* d) {
    // Alpha comes first, so an invisible texel costs no colour work.
    const int a = Div255(texel[3] * ma);
    if (a <= 0) return;
    int r = mr, g = mg, b = mb;
    // White mode takes only the alpha from the texel; the colour is the modulating one unchanged.
    if constexpr (kTexels != TexelMode::White) {
        r = Div255(texel[0] * mr);
        g = Div255(texel[1] * mg);
        b = Div255(texel[2] * mb);
    }
    // Grey is taken after modulation, so the tint affects the brightness but not the hue.
    if constexpr (kTexels == TexelMode::Gray) r = g = b = Luma(r, g, b);
    if constexpr (kAdditive) {
        Put(d, r, g, b, a, true);
    } else if (a >= 255) {
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        d[3] = 255;
    } else {
        Over(d, r, g, b, a);
    }
}

// Chooses the mode for each pixel, as Triangle needs; rectangles use ShadeRow, which chooses once
// for a whole row.
inline void Shade(const std::uint8_t* texel, int mr, int mg, int mb, int ma, TexelMode texels,
                  std::uint8_t* d, bool additive) {
    switch (texels) {
        case TexelMode::Normal:
            return additive ? ShadeAs<TexelMode::Normal, true>(texel, mr, mg, mb, ma, d)
                            : ShadeAs<TexelMode::Normal, false>(texel, mr, mg, mb, ma, d);
        case TexelMode::Gray:
            return additive ? ShadeAs<TexelMode::Gray, true>(texel, mr, mg, mb, ma, d)
                            : ShadeAs<TexelMode::Gray, false>(texel, mr, mg, mb, ma, d);
        case TexelMode::White:
            return additive ? ShadeAs<TexelMode::White, true>(texel, mr, mg, mb, ma, d)
                            : ShadeAs<TexelMode::White, false>(texel, mr, mg, mb, ma, d);
    }
}

// Modulated texels over a row, the mode chosen once for the row.
template <TexelMode kTexels, bool kAdditive>
void ShadeRowAs(const std::uint8_t* row, const int* columns, std::size_t count, Color32 c, std::uint8_t* d) {
    for (std::size_t i = 0; i < count; ++i, d += 4) {
        // Entries of columns are byte offsets into the row, already multiplied by four.
        const std::uint8_t* texel = row + columns[i];
        if (texel[3] != 0) ShadeAs<kTexels, kAdditive>(texel, c.r, c.g, c.b, c.a, d);
    }
}

void ShadeRow(const std::uint8_t* row, const int* columns, std::size_t count, Color32 c, TexelMode texels,
              bool additive, std::uint8_t* d) {
    switch (texels) {
        case TexelMode::Normal:
            return additive ? ShadeRowAs<TexelMode::Normal, true>(row, columns, count, c, d)
                            : ShadeRowAs<TexelMode::Normal, false>(row, columns, count, c, d);
        case TexelMode::Gray:
            return additive ? ShadeRowAs<TexelMode::Gray, true>(row, columns, count, c, d)
                            : ShadeRowAs<TexelMode::Gray, false>(row, columns, count, c, d);
        case TexelMode::White:
            return additive ? ShadeRowAs<TexelMode::White, true>(row, columns, count, c, d)
                            : ShadeRowAs<TexelMode::White, false>(row, columns, count, c, d);
    }
}

// Texels over the row as they are: the common case of an unmodulated image.
void BlendRow(const std::uint8_t* row, const int* columns, std::size_t count, std::uint8_t* d) {
    for (std::size_t i = 0; i < count; ++i, d += 4) {
        const std::uint8_t* t = row + columns[i];
        const int a = t[3];
        if (a == 0) continue;
        // An opaque texel replaces the pixel whole, including its alpha of 255.
        if (a == 255) {
            std::memcpy(d, t, 4);
            continue;
        }
        Over(d, t[0], t[1], t[2], a);
    }
}

}  // namespace

// Turns the edges a and b into the half-open pixel range [first, last) of centres lying in [a, b),
// cut to the clip. Edges 1.5 and 3.5 give pixels 1 and 2; a neighbour starting at 3.5 begins at
// pixel 3, so the two neither overlap nor leave a gap. The range is empty when first >= last,
// which callers must check.
void SoftwareRasterizer::Span(float a, float b, int clipStart, int clipEnd, int& first, int& last) {
    first = std::max(clipStart, static_cast<int>(std::ceil(a - 0.5f)));
    last = std::min(clipEnd, static_cast<int>(std::ceil(b - 0.5f)));
}

void SoftwareRasterizer::Fill(float x0, float y0, float x1, float y1, Color32 c, bool additive,
                              const PixelRect& clip) {
    int left, right, top, bottom;
    Span(x0, x1, clip.x, clip.x + clip.w, left, right);
    Span(y0, y1, clip.y, clip.y + clip.h, top, bottom);
    if (left >= right || top >= bottom || c.a == 0) return;
    // An opaque fill needs no reading of the destination, so whole words are stored. Packing
    // through bytes keeps the r, g, b, a order in memory whatever the platform's byte order.
    if (c.a == 255 && !additive) {
        std::uint32_t packed;
        const std::uint8_t bytes[4] = {c.r, c.g, c.b, 255};
        std::memcpy(&packed, bytes, 4);
        for (int y = top; y < bottom; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(At(left, y));
            std::fill(row, row + (right - left), packed);
        }
        return;
    }
    if (additive) {
        for (int y = top; y < bottom; ++y) {
            std::uint8_t* d = At(left, y);
            for (int x = left; x < right; ++x, d += 4) Put(d, c.r, c.g, c.b, c.a, true);
        }
        return;
    }
    const std::uint32_t a = c.a;
    // The source is the same for every pixel, so its lanes are multiplied by alpha once for the
    // rectangle.
    const std::uint32_t srcRB = (c.r | (static_cast<std::uint32_t>(c.b) << 16)) * a;
    const std::uint32_t srcGA = (c.g | (255u << 16)) * a;
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* d = At(left, y);
        for (int x = left; x < right; ++x, d += 4) Over(d, srcRB, srcGA, 255u - a);
    }
}

void SoftwareRasterizer::Blit(float x0, float y0, float x1, float y1, const UITexture& texture, float u0,
                              float v0, float u1, float v1, Color32 c, TexelMode texels, bool additive,
                              const PixelRect& clip) {
    const int tw = texture.width(), th = texture.height();
    // Skips a texture whose pixel data is shorter than its size claims, as the row reads below
    // would run past the end.
    if (tw <= 0 || th <= 0 || static_cast<int>(texture.pixels().size()) < tw * th * 4) return;
    int left, right, top, bottom;
    Span(x0, x1, clip.x, clip.x + clip.w, left, right);
    Span(y0, y1, clip.y, clip.y + clip.h, top, bottom);
    if (left >= right || top >= bottom || c.a == 0) return;
    // No division by zero: a range that is not empty means x1 > x0 and y1 > y0.
    const float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
    // The buffer is a member, so its capacity is kept between calls; one rasterizer must therefore
    // not run two blits at once.
    columns_.resize(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x) {
        // Measures from x0 and not from the clipped left, so clipping hides part of the image
        // without shifting it. With x0 = 10, x1 = 14, u from 0 to 1 and a texture 8 wide, pixel 10
        // has u = 0.125 and takes texel 1, byte offset 4.
        const float u = u0 + (static_cast<float>(x) + 0.5f - x0) * du;
        // The clamp repeats the border texel where u reaches 1 or leaves the texture.
        columns_[static_cast<std::size_t>(x - left)] =
            std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1) * 4;
    }
    const std::uint8_t* pixels = texture.pixels().data();
    // Untinted, opaque and normal texels need no multiplication, so they can take the shorter
    // BlendRow path.
    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 && texels == TexelMode::Normal;
    for (int y = top; y < bottom; ++y) {
        const float v = v0 + (static_cast<float>(y) + 0.5f - y0) * dv;
        const int ty = std::clamp(static_cast<int>(std::floor(v * th)), 0, th - 1);
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(ty) * tw * 4;
        std::uint8_t* d = At(left, y);
        if (plain && !additive) {
            BlendRow(row, columns_.data(), columns_.size(), d);
        } else {
            ShadeRow(row, columns_.data(), columns_.size(), c, texels, additive, d);
        }
    }
}

// Fills a triangle by testing each pixel centre in its clipped bounding box against the three
// edges. The same edge values, divided by the area, weight the corners' colours and texture
// coordinates.
void SoftwareRasterizer::Triangle(const UIDrawVertex& va, const UIDrawVertex& vb, const UIDrawVertex& vc,
                                  const UITexture* texture, TexelMode texels, bool additive,
                                  const PixelRect& clip) {
    const UIDrawVertex* a = &va;
    const UIDrawVertex* b = &vb;
    const UIDrawVertex* c = &vc;
    // Twice the signed area. Near zero the triangle has no usable inside and the inverse below
    // would blow up.
    float area = (b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y);
    if (std::abs(area) < 1e-6f) return;
    if (area < 0.0f) {
        // Swapping two corners makes the winding uniform, so inside means positive for all edges.
        // Only pointers move, so colour and texture coordinates stay with their corner.
        std::swap(b, c);
        area = -area;
    }
    int left, right, top, bottom;
    Span(std::min({a->x, b->x, c->x}), std::max({a->x, b->x, c->x}), clip.x, clip.x + clip.w, left, right);
    Span(std::min({a->y, b->y, c->y}), std::max({a->y, b->y, c->y}), clip.y, clip.y + clip.h, top, bottom);
    if (left >= right || top >= bottom) return;
    const int tw = texture ? texture->width() : 0, th = texture ? texture->height() : 0;
    // With no texture, or one whose data is too short, the triangle is drawn in its vertex colours
    // alone.
    const bool textured =
        texture && tw > 0 && th > 0 && static_cast<int>(texture->pixels().size()) >= tw * th * 4;
    auto edge = [](const UIDrawVertex* p, const UIDrawVertex* q, float x, float y) {
        return (q->x - p->x) * (y - p->y) - (q->y - p->y) * (x - p->x);
    };
    // A pixel centre exactly on an edge belongs to one of the two triangles sharing the edge, never both.
    auto owns = [](const UIDrawVertex* p, const UIDrawVertex* q) {
        // With uniform winding, two triangles on opposite sides of an edge run along it in
        // opposite directions, so the signs differ and just one of them owns it.
        const float dy = q->y - p->y;
        return dy > 0.0f || (dy == 0.0f && q->x - p->x < 0.0f);
    };
    const bool ownsA = owns(b, c), ownsB = owns(c, a), ownsC = owns(a, b);
    auto inside = [](float e, bool owned) { return e > 0.0f || (e == 0.0f && owned); };
    const float inverse = 1.0f / area;
    for (int y = top; y < bottom; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        std::uint8_t* d = At(left, y);
        for (int x = left; x < right; ++x, d += 4) {
            const float px = static_cast<float>(x) + 0.5f;
            // Each value belongs to the corner opposite its edge, and together they equal the
            // area. For corners (0,0), (4,0), (0,4) the area is 16, and the centre (0.5, 0.5)
            // gives 12, 2 and 2, so the weights are 0.75, 0.125 and 0.125.
            const float ea = edge(b, c, px, py), eb = edge(c, a, px, py), ec = edge(a, b, px, py);
            if (!inside(ea, ownsA) || !inside(eb, ownsB) || !inside(ec, ownsC)) continue;
            const float wa = ea * inverse, wb = eb * inverse, wc = ec * inverse;
            const float r = wa * a->color.r + wb * b->color.r + wc * c->color.r;
            const float g = wa * a->color.g + wb * b->color.g + wc * c->color.g;
            const float bl = wa * a->color.b + wb * b->color.b + wc * c->color.b;
            const float al = wa * a->color.a + wb * b->color.a + wc * c->color.a;
            if (!textured) {
                // Adding 0.5 before the cast rounds to the nearest byte value.
                int ri = static_cast<int>(r + 0.5f), gi = static_cast<int>(g + 0.5f),
                    bi = static_cast<int>(bl + 0.5f);
                if (texels == TexelMode::Gray) ri = gi = bi = Luma(ri, gi, bi);
                Put(d, ri, gi, bi, static_cast<int>(al + 0.5f), additive);
                continue;
            }
            const float u = wa * a->u + wb * b->u + wc * c->u;
            const float v = wa * a->v + wb * b->v + wc * c->v;
            const int tx = std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1);
            const int ty = std::clamp(static_cast<int>(std::floor(v * th)), 0, th - 1);
            const std::uint8_t* texel =
                texture->pixels().data() + (static_cast<std::ptrdiff_t>(ty) * tw + tx) * 4;
            Shade(texel, static_cast<int>(r + 0.5f), static_cast<int>(g + 0.5f), static_cast<int>(bl + 0.5f),
                  static_cast<int>(al + 0.5f), texels, d, additive);
        }
    }
}

void SurfaceDrawBackend::Draw(const UIDrawCall& call) {
    // Cutting the clip to the surface bounds keeps the pixel writes inside the buffer, as the
    // drawing methods check nothing but the clip.
    const PixelRect clip = call.clip ? call.clip->Intersect(rasterizer_.bounds()) : rasterizer_.bounds();
    if (clip.empty()) return;
    // Counts only calls whose clip leaves something to draw on.
    ++drawCalls_;
    const auto& indices = *call.indices;
    const auto& vertices = *call.vertices;
    // The step is 6 for a quad and 3 for a triangle, so it is taken in the body. One or two
    // leftover indices are ignored.
    for (std::size_t t = 0; t + 2 < indices.size();) {
        if (auto q = AsQuad(call, t)) {
            if (call.texture) {
                rasterizer_.Blit(q->x0, q->y0, q->x1, q->y1, *call.texture, q->u0, q->v0, q->u1, q->v1,
                                 q->color, call.texels, call.additive, clip);
            } else {
                Color32 c = q->color;
                // Fill has no texel mode, so the colour turns grey beforehand, with the same
                // weights as Luma.
                if (call.texels == TexelMode::Gray)
                    c.r = c.g = c.b = static_cast<std::uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
                rasterizer_.Fill(q->x0, q->y0, q->x1, q->y1, c, call.additive, clip);
            }
            t += 6;
            continue;
        }
        // Whatever is not a quad at this position is drawn as one triangle, and the quad test is
        // tried again from the next.
        rasterizer_.Triangle(vertices[static_cast<std::size_t>(indices[t])],
                             vertices[static_cast<std::size_t>(indices[t + 1])],
                             vertices[static_cast<std::size_t>(indices[t + 2])], call.texture.get(),
                             call.texels, call.additive, clip);
        t += 3;
    }
}

}  // namespace platform
