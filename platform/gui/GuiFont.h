#pragma once

#include <memory>
#include <string_view>

namespace platform {
class Texture2D;
}

namespace platform::gui {

// The GUI's one font, a CJK-capable face, baked into a texture with the glyphs the GUI has been asked to
// show. Baking every CJK glyph would take seconds and a huge texture, so a text with glyphs not yet baked
// asks for them and the font is baked again before the next frame; until then they show as the fallback.
class GuiFont {
public:
    static constexpr float kPixelSize = 18.0f;

    // Notes the glyphs of a text that the font lacks.
    static void Require(std::string_view text);
    // Bakes the font when it has never been baked or glyphs were asked for; before a frame begins.
    static void BakeIfNeeded();
    // The baked glyphs (with the white pixel the GUI fills shapes from); null before the first bake.
    static std::shared_ptr<Texture2D> texture();
    // Forgets the asked-for glyphs and the texture.
    static void Reset();
};

}  // namespace platform::gui
