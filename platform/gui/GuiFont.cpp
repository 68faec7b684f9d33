/*
 * Bakes the GUI's font atlas into a texture and grows it as texts need more characters. Require
 * notes the glyphs a text lacks and marks the shared State dirty; BakeIfNeeded then rebuilds the
 * whole atlas. texture() hands out the result, which is null before the first bake and again after
 * Reset until the next one.
 */
#include "platform/gui/GuiFont.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <set>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/ui/UIAssetNames.h"

namespace platform::gui {
namespace {

struct State {
    std::set<ImWchar> wanted;
    // Starts true so that the first bake happens even if no text has asked for a glyph.
    bool dirty = true;
    ImVector<ImWchar> ranges;  // the atlas reads it until the next bake
    std::shared_ptr<Texture2D> texture;

    static State& Get() {
        static State state;
        return state;
    }
};

// The next code point of UTF-8 text from i on; malformed bytes read as themselves.
unsigned NextCodePoint(std::string_view text, std::size_t& i) {
    unsigned c = 0;
    const int length = ImTextCharFromUtf8(&c, text.data() + i, text.data() + text.size());
    // Moves on by at least one byte, or the loop in Require might not end.
    i += length > 0 ? static_cast<std::size_t>(length) : 1;
    return c;
}

void AddFont(ImFontAtlas& atlas, const ImWchar* ranges) {
    const char* file = UIAssetNames::kDefaultFontFile;
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    if (std::filesystem::exists(file) && atlas.AddFontFromFileTTF(file, GuiFont::kPixelSize, &config, ranges))
        return;
    config.SizePixels = GuiFont::kPixelSize;
    atlas.AddFontDefault(&config);
}

}  // namespace

void GuiFont::Require(std::string_view text) {
    State& state = State::Get();
    ImFont* font = ImGui::GetCurrentContext() ? ImGui::GetFont() : nullptr;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned c = NextCodePoint(text, i);
        if (c < 0x80 || c > IM_UNICODE_CODEPOINT_MAX) continue;
        const auto glyph = static_cast<ImWchar>(c);
        // A glyph already noted does not set dirty again, so one that the font file lacks cannot
        // cause a bake every frame.
        if (state.wanted.contains(glyph) || (font && font->FindGlyphNoFallback(glyph))) continue;
        state.wanted.insert(glyph);
        state.dirty = true;
    }
}

void GuiFont::BakeIfNeeded() {
    State& state = State::Get();
    if (!state.dirty) return;
    state.dirty = false;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Clear drops the fonts, so ImFont pointers taken earlier become invalid and this has to run
    // between ImGui frames.
    atlas.Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas.GetGlyphRangesDefault());
    for (ImWchar c : state.wanted) builder.AddChar(c);
    state.ranges.clear();
    builder.BuildRanges(&state.ranges);
    AddFont(atlas, state.ranges.Data);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // The atlas owns pixels, so the texture gets a copy at four bytes a pixel: 512 by 256 makes
    // 524288 bytes.
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    state.texture = std::make_shared<Texture2D>("GUI font", width, height, std::move(rgba));
}

std::shared_ptr<Texture2D> GuiFont::texture() {
    return State::Get().texture;
}

void GuiFont::Reset() {
    State& state = State::Get();
    state.wanted.clear();
    state.dirty = true;
    state.texture.reset();
}

}  // namespace platform::gui
