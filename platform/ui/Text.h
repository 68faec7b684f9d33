#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextGenerator.h"

namespace platform {

// A text drawn through SDL2_ttf: one quad per character over a glyph atlas, laid out in its rectangle
// (wrapped or not, cut at the bottom or not, aligned nine ways), with rich-text markup. Without a font it
// draws nothing. Its glyphs are rendered at the canvas's pixel scale; an unchanged text is not laid out or
// rendered again.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const FontRef& font() const { return font_.get(); }
    void SetFont(FontRef font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int size);

    // The current layout (laid out first when something changed); null without a font or a rectangle.
    std::shared_ptr<const TextLayout> layout();
    TextureRef mainTexture() const override;
    // Screen pixels per canvas unit.
    float pixelsPerUnit() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool meshOutdated() const override;

private:
    TextSettings Settings() const;
    void Changed();

    std::string text_;
    AssetField<UIFont> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;

    std::shared_ptr<const TextLayout> layout_;
    float layoutScale_ = 0.0f;
    glm::vec2 layoutExtents_{-1.0f};
    bool layoutDirty_ = true;
};

}  // namespace platform
