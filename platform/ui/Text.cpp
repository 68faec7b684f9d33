/*
 * Keeps the text settings of a UI component and turns them into coloured, textured quads. A setter
 * only marks the layout dirty and asks for new vertices; the work waits until layout() is called,
 * which hands the settings to TextGenerator and remembers the scale and size it used.
 * OnPopulateMesh goes through layout() and converts its glyphs into the rectangle's coordinates.
 * mainTexture() reads the last layout without refreshing it, so the mesh has to be populated first
 * for the two to agree.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(Text::FontStyle, {{Text::FontStyle::Normal, "Normal"},
                                      {Text::FontStyle::Bold, "Bold"},
                                      {Text::FontStyle::Italic, "Italic"},
                                      {Text::FontStyle::BoldAndItalic, "BoldAndItalic"}})
QUELLMOOR_JSON_ENUM(Text::HorizontalWrapMode, {{Text::HorizontalWrapMode::Wrap, "Wrap"},
                                               {Text::HorizontalWrapMode::Overflow, "Overflow"}})
QUELLMOOR_JSON_ENUM(Text::VerticalWrapMode, {{Text::VerticalWrapMode::Truncate, "Truncate"},
                                             {Text::VerticalWrapMode::Overflow, "Overflow"}})

void Text::Changed() {
    // Both marks are needed: the flag makes layout() generate again, and the dirty vertices get
    // the mesh rebuilt from the result.
    layoutDirty_ = true;
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    // An equal text leaves the mesh alone, so setting the same string every frame costs one
    // comparison.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}
void Text::SetFont(FontRef font) {
    if (font == font_.get()) return;
    font_.Set(std::move(font));
    Changed();
}
void Text::SetFontSize(int size) {
    // Sizes outside 0 to 300 are pulled to the nearer end, so 400 is stored as 300.
    fontSize_ = std::clamp(size, 0, 300);
    Changed();
}
void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Changed();
}
void Text::SetSupportRichText(bool value) {
    supportRichText_ = value;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}
void Text::SetResizeTextForBestFit(bool value) {
    resizeTextForBestFit_ = value;
    Changed();
}
void Text::SetResizeTextMinSize(int size) {
    resizeTextMinSize_ = size;
    Changed();
}
void Text::SetResizeTextMaxSize(int size) {
    resizeTextMaxSize_ = size;
    Changed();
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font_.get();
    s.fontSize = fontSize_;
    // The four-way enum becomes two independent bits, which lets markup add bold or italic to
    // single runs later.
    s.fontStyle =
        (fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic ? GlyphCache::kBold : 0) |
        (fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic ? GlyphCache::kItalic : 0);
    s.richText = supportRichText_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.bestFit = resizeTextForBestFit_;
    s.minSize = resizeTextMinSize_;
    s.maxSize = resizeTextMaxSize_;
    // Without a rectangle the extents keep the default of TextSettings.
    if (const RectTransform* rect = rectTransform()) s.extents = {rect->rect().width, rect->rect().height};
    s.scale = pixelsPerUnit();
    return s;
}

bool Text::meshOutdated() const {
    const RectTransform* rect = rectTransform();
    const glm::vec2 extents = rect ? glm::vec2(rect->rect().width, rect->rect().height) : glm::vec2(0.0f);
    // Canvas scale and rectangle size change without passing through a setter here, so they are
    // compared with the values of the last layout.
    return layoutDirty_ || pixelsPerUnit() != layoutScale_ || extents != layoutExtents_;
}

std::shared_ptr<const TextLayout> Text::layout() {
    if (!font_.get() || !rectTransform()) return nullptr;
    if (!meshOutdated() && layout_) return layout_;
    const TextSettings settings = Settings();
    layout_ = TextGenerator::Generate(text_, settings);
    // Taken from the settings just used, so the next meshOutdated() compares against exactly what
    // this layout was made for.
    layoutScale_ = settings.scale;
    layoutExtents_ = settings.extents;
    layoutDirty_ = false;
    return layout_;
}

TextureRef Text::mainTexture() const {
    // Null before the first layout, and also when the layout has no visible glyph.
    return layout_ ? layout_->atlas : nullptr;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const auto current = layout();
    if (!current) return;
    const Rect& r = rectTransform()->rect();
    const Color32 base = Color32::From(color());
    for (const GlyphQuad& g : current->glyphs) {
        Color32 c = base;
        if (g.color)
            c = {g.color->r, g.color->g, g.color->b, static_cast<std::uint8_t>(g.color->a * base.a / 255)};
        const float left = r.x + g.rect.x;
        const float right = left + g.rect.width;
        // Layout rows count down from the top edge while the rectangle's y grows upwards, hence
        // the subtraction. With yMax 50, a glyph at y 10 and 20 high spans 40 down to 20.
        const float top = r.yMax() - g.rect.y;
        const float bottom = top - g.rect.height;
        std::array<UIVertex, 4> quad;
        quad[0].position = {left, top, 0.0f};
        // The uv vector holds left, bottom, right, top, so w belongs to the upper corners and y to
        // the lower ones. Corners run from top left to top right, bottom right and bottom left.
        quad[0].uv0 = {g.uv.x, g.uv.w};
        quad[1].position = {right, top, 0.0f};
        quad[1].uv0 = {g.uv.z, g.uv.w};
        quad[2].position = {right, bottom, 0.0f};
        quad[2].uv0 = {g.uv.z, g.uv.y};
        quad[3].position = {left, bottom, 0.0f};
        quad[3].uv0 = {g.uv.x, g.uv.y};
        for (UIVertex& v : quad) v.color = c;
        vh.AddUIVertexQuad(quad);
    }
}

float Text::preferredWidth() const {
    if (!font_.get()) return 0.0f;
    return TextGenerator::PreferredWidth(text_, Settings());
}

float Text::preferredHeight() const {
    if (!font_.get()) return 0.0f;
    // When wrapping is on, the height depends on the rectangle's current width, so the width has
    // to be settled before this is asked.
    return TextGenerator::PreferredHeight(text_, Settings());
}

std::vector<FieldAccessor> Text::ObjectTreeFields() {
    return {PropertyField<std::string, Text>(
                "text", [](const Text& t) { return t.text_; },
                [](Text& t, const std::string& v) { t.SetText(v); }),
            QUELLMOOR_ASSET_FIELD(Text, font, font_),
            QUELLMOOR_PROPERTY(Text, int, fontSize, SetFontSize),
            QUELLMOOR_PROPERTY(Text, FontStyle, fontStyle, SetFontStyle),
            QUELLMOOR_PROPERTY(Text, TextAnchor, alignment, SetAlignment),
            QUELLMOOR_PROPERTY(Text, bool, supportRichText, SetSupportRichText),
            QUELLMOOR_PROPERTY(Text, HorizontalWrapMode, horizontalOverflow, SetHorizontalOverflow),
            QUELLMOOR_PROPERTY(Text, VerticalWrapMode, verticalOverflow, SetVerticalOverflow),
            QUELLMOOR_PROPERTY(Text, float, lineSpacing, SetLineSpacing),
            QUELLMOOR_PROPERTY(Text, bool, resizeTextForBestFit, SetResizeTextForBestFit),
            QUELLMOOR_PROPERTY(Text, int, resizeTextMinSize, SetResizeTextMinSize),
            QUELLMOOR_PROPERTY(Text, int, resizeTextMaxSize, SetResizeTextMaxSize)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Text", platform::Text, platform::MaskableGraphic)
