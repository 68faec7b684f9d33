/*
 * Opens fonts through SDL_ttf and keeps the characters they render as alpha bitmaps. Metrics and
 * Find both go through OpenFace, which looks for an entry with the same font, pixel size and
 * style, and otherwise opens one. Find then renders a character on its first request and answers
 * from that entry's map afterwards. The returned pointers hold until Clear or the cache's end,
 * because faces are held by pointer and growing an unordered_map does not move its elements.
 */
#include "platform/ui/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "platform/Log.h"

namespace platform {

struct GlyphCache::Face {
    std::shared_ptr<UIFont> font;  // keeps the bytes the face reads from
    int pixelSize = 0;
    int style = 0;
    TTF_Font* ttf = nullptr;
    FontMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;

    // The destructor body runs before the members go, so the font bytes are still held while the
    // face closes.
    ~Face() {
        if (ttf) TTF_CloseFont(ttf);
    }
};

GlyphCache& GlyphCache::Get() {
    static GlyphCache cache;
    return cache;
}

GlyphCache::~GlyphCache() {
    // Faces have to close before TTF_Quit, since a font may not be closed once the library is
    // down.
    faces_.clear();
    if (TTF_WasInit()) TTF_Quit();
}

// Pointers from Metrics and Find dangle after this. The rendered count is kept.
void GlyphCache::Clear() {
    faces_.clear();
}

GlyphCache::Face* GlyphCache::OpenFace(const FontRef& font, int pixelSize, int style) {
    if (!font || font->bytes().empty() || pixelSize <= 0) return nullptr;
    // An entry whose font failed to open matches too and answers null, so the open is not tried or
    // logged again.
    for (auto& face : faces_)
        if (face->font == font && face->pixelSize == pixelSize && face->style == style)
            return face->ttf ? face.get() : nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("The text renderer cannot start: ") + TTF_GetError());
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->font = font;
    face->pixelSize = pixelSize;
    face->style = style;
    SDL_RWops* bytes = SDL_RWFromConstMem(font->bytes().data(), static_cast<int>(font->bytes().size()));
    // The 1 gives the stream to SDL_ttf, which frees it with the font or when the open fails.
    face->ttf = bytes ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
    if (!face->ttf) {
        Log::Error("The font '" + font->name() + "' cannot be opened: " + TTF_GetError());
    } else {
        int ttfStyle = TTF_STYLE_NORMAL;
        if (style & kBold) ttfStyle |= TTF_STYLE_BOLD;
        if (style & kItalic) ttfStyle |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face->ttf, ttfStyle);
        TTF_SetFontHinting(face->ttf, TTF_HINTING_LIGHT);
        face->metrics = {TTF_FontAscent(face->ttf), TTF_FontDescent(face->ttf), TTF_FontLineSkip(face->ttf),
                         TTF_FontHeight(face->ttf)};
    }
    faces_.push_back(std::move(face));
    return faces_.back()->ttf ? faces_.back().get() : nullptr;
}

const FontMetrics* GlyphCache::Metrics(const FontRef& font, int pixelSize, int style) {
    Face* face = OpenFace(font, pixelSize, style);
    return face ? &face->metrics : nullptr;
}

const Glyph* GlyphCache::Find(const FontRef& font, int pixelSize, int style, char32_t codepoint) {
    Face* face = OpenFace(font, pixelSize, style);
    if (!face) return nullptr;
    auto it = face->glyphs.find(codepoint);
    if (it != face->glyphs.end()) return &it->second;
    ++rendered_;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->ttf, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) ==
        0)
        glyph.advance = advance;
    const SDL_Color white{255, 255, 255, 255};
    // Space and the control characters below it get an entry with an advance but no bitmap.
    SDL_Surface* rendered = codepoint > U' '
                                ? TTF_RenderGlyph32_Blended(face->ttf, static_cast<Uint32>(codepoint), white)
                                : nullptr;
    if (rendered) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (rgba) {
            glyph.width = rgba->w;
            glyph.height = rgba->h;
            glyph.alpha.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
            SDL_LockSurface(rgba);
            // Rows may be padded, so they are stepped by pitch. RGBA32 fixes the byte order, which
            // makes alpha the fourth byte of each pixel on any platform: x 2 reads row[11].
            for (int y = 0; y < rgba->h; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                                  static_cast<std::ptrdiff_t>(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x)
                    glyph.alpha[static_cast<std::size_t>(y) * rgba->w + x] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    // A character that could not be rendered is stored as well, with an empty bitmap, so it is not
    // rendered again on the next call.
    return &face->glyphs.emplace(codepoint, std::move(glyph)).first->second;
}

}  // namespace platform
