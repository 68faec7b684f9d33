#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/UIAssets.h"

struct _TTF_Font;

namespace platform {

// One rendered character: white with its coverage in alpha, as wide as SDL_ttf draws it (its advance and
// any overhang) and as high as the font's line box; the pen starts at x 0 and the baseline is at ascent.
struct Glyph {
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> alpha;  // width * height
};

// Metrics of a font at one pixel size and style.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;  // negative, below the baseline
    int lineSkip = 0;
    int height = 0;
};

// Fonts opened through SDL2_ttf, one per font, pixel size and style, and the characters they rendered.
class GlyphCache {
public:
    enum Style { kNormal = 0, kBold = 1, kItalic = 2 };

    static GlyphCache& Get();
    // Null when the font cannot be opened at that size (the reason is logged once).
    const FontMetrics* Metrics(const FontRef& font, int pixelSize, int style);
    // Null when the font cannot be opened.
    const Glyph* Find(const FontRef& font, int pixelSize, int style, char32_t codepoint);

    // How many characters were rendered (not found in the cache) so far.
    long renderedCount() const { return rendered_; }
    void Clear();

    ~GlyphCache();

private:
    struct Face;
    GlyphCache() = default;
    Face* OpenFace(const FontRef& font, int pixelSize, int style);

    std::vector<std::unique_ptr<Face>> faces_;
    long rendered_ = 0;
};

}  // namespace platform
