#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color32.h"
#include "platform/Rect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIAssets.h"

namespace platform {

// What lays a text out: everything but its colour.
struct TextSettings {
    FontRef font;
    int fontSize = 14;
    int fontStyle = 0;  // GlyphCache style bits
    bool richText = true;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // wrap at the width; else lines run on
    bool truncate = true;  // drop lines that do not fit the height; else they run on
    bool bestFit = false;  // the largest size from minSize to maxSize that fits
    int minSize = 10;
    int maxSize = 40;
    glm::vec2 extents{0.0f};  // the rectangle, in canvas units
    float scale = 1.0f;       // screen pixels per canvas unit: glyphs are rendered at this resolution
};

// One character's quad, in canvas units from the rectangle's top-left corner (y down), and where it is in
// the atlas (uv from the atlas's bottom-left corner: u0, v0, u1, v1).
struct GlyphQuad {
    Rect rect;
    glm::vec4 uv{0.0f};
    std::optional<Color32> color;  // a colour tag's
};

// A laid-out text: its characters' quads over one atlas texture (white, coverage in alpha).
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    TextureRef atlas;
    glm::vec2 size{0.0f};  // the lines' extent, in canvas units
    int lineCount = 0;
    int fontSizeUsed = 0;
};

// Lays texts out with SDL2_ttf and keeps the results: the same text with the same settings is laid out and
// rendered once.
class TextGenerator {
public:
    struct Stats {
        long built = 0;
        long hits = 0;
    };

    static std::shared_ptr<const TextLayout> Generate(const std::string& text, const TextSettings& settings);
    // The width of the longest line without wrapping, and the height of all lines wrapped at the width.
    static float PreferredWidth(const std::string& text, const TextSettings& settings);
    static float PreferredHeight(const std::string& text, const TextSettings& settings);

    static Stats stats();
    static void ClearCache();
};

}  // namespace platform
