/*
 * Checks how a Text turns a string, a font, a size and a box into laid-out lines and then into a
 * quad mesh. The fixture builds a canvas and centred boxes for the texts. Most expected sizes are
 * measured with the same font at run time through Width, so the tests hold no fixed glyph widths.
 * A test sets properties and asks for layout() or mesh() again, which must reflect the change
 * without a frame being run.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using namespace platform;
using uitest::UiFixture;

class TextTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        font = UIAssetNames::DefaultFont();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null font or canvas.
        ASSERT_TRUE(font) << "the CJK font is missing: " << UIAssetNames::kDefaultFontFile;
        canvas = MakeCanvas();
    }
    // Both anchors sit on the parent's centre, so the size passed here is the box itself and does
    // not depend on the canvas size.
    Text* MakeText(const std::string& content, glm::vec2 size, int fontSize = 20) {
        RectTransform* rect =
            MakeRect("Text", canvas->rectTransform(), glm::vec2(0.5f), glm::vec2(0.5f), size);
        auto* text = rect->gameObject().AddComponent<Text>();
        text->SetFont(font);
        text->SetFontSize(fontSize);
        text->SetText(content);
        return text;
    }
    // The width the text takes on one line.
    float Width(const std::string& content, int fontSize = 20) {
        // The probe is removed at once, so it does not remain under the canvas beside the text
        // being tested.
        Text* probe = MakeText(content, {1000, 100}, fontSize);
        const float width = probe->preferredWidth();
        DestroyImmediate(&probe->gameObject());
        return width;
    }

    FontRef font;
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
    const float twoWords = Width("word word");
    // The box holds two words with 2 units to spare but not three, so four words break into two
    // lines. Four words of four letters give the 16 quads.
    Text* text = MakeText("word word word word", {twoWords + 2, 500});
    auto layout = text->layout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->lineCount, 2);
    EXPECT_EQ(layout->glyphs.size(), 16u);  // spaces have no quad
    EXPECT_LE(layout->size.x, twoWords + 2);

    // Horizontal overflow turns wrapping off, so the same four words go back to one line that is
    // wider than the box.
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->layout()->lineCount, 1);
    EXPECT_GT(text->layout()->size.x, twoWords + 2);
}

TEST_F(TextTest, WrapsChineseBetweenCharactersAndLongWordsAnywhere) {
    const float three = Width("你好世");
    // There are no spaces here, so the break has to fall between characters: six characters at
    // three per line make two lines.
    Text* chinese = MakeText("你好世界你好", {three + 1, 500});
    EXPECT_EQ(chinese->layout()->lineCount, 2);
    Text* word = MakeText("abcdefghijklmnopqrstuvwxyz", {Width("abcdefgh") + 1, 500});
    // About eight of the 26 letters fit on a line. Letter widths differ, so only a lower bound on
    // the lines is checked, while the glyph count shows that no letter is lost at a break.
    EXPECT_GE(word->layout()->lineCount, 3);
    EXPECT_EQ(word->layout()->glyphs.size(), 26u);
}

TEST_F(TextTest, ExplicitLineBreaksAndTruncation) {
    Text* text = MakeText("one\ntwo\nthree", {500, 1000});
    auto layout = text->layout();
    EXPECT_EQ(layout->lineCount, 3);
    const float lineHeight = layout->size.y / 3;
    // The box now has room for two lines and 1 unit more, so the third line is dropped until
    // vertical overflow is allowed.
    text->rectTransform()->SetSizeDelta({500, lineHeight * 2 + 1});
    EXPECT_EQ(text->layout()->lineCount, 2);
    text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    EXPECT_EQ(text->layout()->lineCount, 3);
    text->SetLineSpacing(2.0f);
    // Double spacing should double the height of the first layout, which is kept in a local from
    // before the changes. The 3 units leave room for rounding.
    EXPECT_NEAR(text->layout()->size.y, 2 * layout->size.y, 3.0f);
}

TEST_F(TextTest, AlignsLinesNineWays) {
    Text* text = MakeText("Hi", {400, 200});
    const float width = text->layout()->size.x;
    const float height = text->layout()->size.y;
    // Finds the horizontal extent of the glyphs in the current layout. The start values are
    // inverted so that the first glyph replaces both; with no glyphs, left stays at 1e9 and the
    // checks fail.
    auto bounds = [&] {
        float left = 1e9f, right = -1e9f;
        for (const auto& g : text->layout()->glyphs) {
            left = std::min(left, g.rect.x);
            right = std::max(right, g.rect.x + g.rect.width);
        }
        return std::pair(left, right);
    };
    EXPECT_LT(bounds().first, 2.0f);
    text->SetAlignment(TextAnchor::LowerRight);
    // Glyph positions count from the left and top edges of the box, so right alignment starts the
    // text at 400 minus its width and lower alignment puts it in the last stretch before 200.
    EXPECT_NEAR(bounds().first, 400 - width, 2.0f);
    for (const auto& g : text->layout()->glyphs) {
        EXPECT_GE(g.rect.y, 200 - height - 1);
        EXPECT_LE(g.rect.y + g.rect.height, 200 + 1);
    }
    text->SetAlignment(TextAnchor::MiddleCenter);
    EXPECT_NEAR(bounds().first, (400 - width) / 2, 2.0f);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    // The box is as wide as the text at size 30, plus 1, so 30 must be chosen from the range 10 to
    // 60 although the font size is set to 12. Width still limits the choice when horizontal
    // overflow is on.
    Text* text = MakeText("fit me in", {Width("fit me in", 30) + 1, 200}, 12);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(60);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->layout()->fontSizeUsed, 30);
}

TEST_F(TextTest, RichTextColoursTheirCharactersAndSizesTheirLines) {
    Text* text = MakeText("a<color=#ff000080>b</color><size=40>c</size>", {500, 500});
    text->SetColor({0, 0, 1, 1});
    const auto& vertices = text->mesh().vertices();
    // Three visible characters with four vertices each make 12, so the tags add none. Vertex 4 is
    // the first one of "b", whose tag replaces the blue of the component and brings its own alpha,
    // hex 80 or 128.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(vertices[4].color, (Color32{255, 0, 0, 128}));
    const auto& glyphs = text->layout()->glyphs;
    EXPECT_GT(glyphs[2].rect.height, glyphs[0].rect.height * 1.5f);
    // With markup off the tags are ordinary characters: 3 letters plus 41 tag characters, none of
    // them a space, give 44 glyphs.
    text->SetSupportRichText(false);
    EXPECT_EQ(text->layout()->glyphs.size(),
              RichText::Strip("a<color=#ff000080>b</color><size=40>c</size>").size() +
                  std::string("<color=#ff000080></color><size=40></size>").size());
}

TEST_F(TextTest, MeshIsOneQuadPerCharacterInTopLeftOrder) {
    Text* text = MakeText("A", {100, 100});
    const VertexHelper& mesh = text->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    // The quad is unrolled into two triangles, so two of its four corners appear twice. In the
    // mesh y grows upwards, unlike in the layout's glyph rectangles.
    ASSERT_EQ(stream.size(), 6u);
    // Top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    EXPECT_LT(stream[0].position.x, stream[1].position.x);
    EXPECT_EQ(stream[0].position.y, stream[1].position.y);
    EXPECT_GT(stream[1].position.y, stream[2].position.y);
    EXPECT_EQ(stream[2].position, stream[3].position);
    EXPECT_EQ(stream[4].position.x, stream[0].position.x);
    EXPECT_EQ(stream[5].position, stream[0].position);
}

TEST_F(TextTest, AnUnchangedTextIsLaidOutAndRenderedOnce) {
    Text* first = MakeText("Cached 缓存", {300, 100});
    auto layout = first->layout();
    // The counters are shared by all texts, so they are compared with a snapshot taken after the
    // first layout rather than with zero.
    const auto built = TextGenerator::stats().built;
    const long rendered = GlyphCache::Get().renderedCount();
    EXPECT_EQ(first->layout(), layout);
    Text* second = MakeText("Cached 缓存", {300, 100});
    // A second text with equal content, font, size and box gets the same layout. Colour is not
    // part of what identifies a layout, so changing it below builds nothing new.
    EXPECT_EQ(second->layout(), layout);
    first->SetColor({1, 0, 0, 1});
    EXPECT_EQ(first->layout(), layout);
    EXPECT_EQ(TextGenerator::stats().built, built);
    EXPECT_EQ(GlyphCache::Get().renderedCount(), rendered);
    second->SetText("Changed");
    EXPECT_NE(second->layout(), layout);
    EXPECT_EQ(TextGenerator::stats().built, built + 1);
}

TEST_F(TextTest, WithoutAFontNothingIsDrawn) {
    Text* text = MakeText("invisible", {100, 100});
    // Clearing the font must lead to an empty mesh and a null texture, not to a failure.
    text->SetFont(nullptr);
    EXPECT_EQ(text->mesh().currentVertCount(), 0);
    EXPECT_FALSE(text->mainTexture());
}

TEST_F(TextTest, ContentSizeFitterTakesThePreferredSize) {
    Text* text = MakeText("a longer line of text", {10, 10});
    auto* fitter = text->gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Runs the layout pass now, so the fitter has replaced the 10 by 10 box before it is read. The
    // fitted width must still hold the whole text on one line, without a wrap caused by rounding.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, Width("a longer line of text"));
    EXPECT_EQ(text->layout()->lineCount, 1);
    EXPECT_NEAR(text->rectTransform()->rect().height, text->layout()->size.y, 0.01f);
}

}  // namespace
