/*
 * Draws immediate-mode controls with Dear ImGui, leaving placement to GuiLayout and the scale and
 * tint to GuiFrame. A laid-out control first asks GuiFrame::Enter and, if refused, answers false
 * or its input unchanged; otherwise it gets a width from GuiLayout::Place, draws, and ends with
 * GuiLayout::Placed. Texts with markup pass through Runs, which parses them and requests their
 * glyphs before they are measured. Buttons, toolbars and grids all end in ButtonAt, which takes
 * its id from GuiLayout::NextId. Controls at a fixed Rect skip Place and Placed.
 */
#include "platform/gui/Gui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "platform/Screen.h"
#include "platform/gui/GuiFont.h"
#include "platform/gui/GuiFrame.h"
#include "platform/gui/GuiLayout.h"
#include "platform/ui/RichText.h"

namespace platform::gui {
namespace {

// What was put on the clipboard, for when there is no display to hold it.
struct State {
    std::string clipboard;

    static State& Get() {
        static State state;
        return state;
    }
};

// Multiplies each channel by the tint as a fraction of 255: a red of 200 under a tint of 128
// becomes about 100.
ImU32 Tinted(ImU32 colour) {
    const Color32 t = GuiFrame::tint();
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(colour);
    c.x *= t.r / 255.0f;
    c.y *= t.g / 255.0f;
    c.z *= t.b / 255.0f;
    c.w *= t.a / 255.0f;
    return ImGui::GetColorU32(c);
}

ImU32 StyleColour(ImGuiCol which) {
    return Tinted(ImGui::GetColorU32(which));
}

// A text's runs, its glyphs asked of the font.
std::vector<TextRun> Runs(std::string_view text) {
    std::vector<TextRun> runs = RichText::Parse(std::string(text));
    // A glyph missing from the atlas is only requested here; until a later bake adds it, the text
    // is measured and drawn with the font's fallback.
    for (const TextRun& run : runs) GuiFont::Require(run.text);
    return runs;
}

float RunWidth(const TextRun& run) {
    // The extra pixel covers the second, shifted copy that DrawRuns makes of a bold run.
    return ImGui::CalcTextSize(run.text.c_str()).x + (run.bold ? 1.0f : 0.0f);
}

// A single run wraps at the given width (none when 0); several runs stay on one line.
ImVec2 TextSize(const std::vector<TextRun>& runs, float wrap) {
    // DrawRuns applies the same single-run test; if the two differed, text would be drawn in other
    // lines than were measured.
    if (runs.size() == 1 && wrap > 0.0f)
        return ImGui::CalcTextSize(runs[0].text.c_str(), nullptr, false, wrap);
    float width = 0.0f;
    for (const TextRun& run : runs) width += RunWidth(run);
    return {width, ImGui::GetFontSize()};
}

// Bold is the run drawn twice, a pixel apart; italic shows upright.
void DrawRuns(const std::vector<TextRun>& runs, ImVec2 at, float wrap) {
    ImDrawList* list = ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    for (const TextRun& run : runs) {
        const ImU32 colour = run.color
                                 ? Tinted(IM_COL32(run.color->r, run.color->g, run.color->b, run.color->a))
                                 : StyleColour(ImGuiCol_Text);
        const float w = runs.size() == 1 ? wrap : 0.0f;
        list->AddText(font, size, at, colour, run.text.c_str(), nullptr, w);
        if (run.bold) list->AddText(font, size, {at.x + 1.0f, at.y}, colour, run.text.c_str(), nullptr, w);
        at.x += RunWidth(run);
    }
}

float FrameHeight(const Layout& layout) {
    return layout.height > 0.0f ? layout.height : ImGui::GetFrameHeight();
}

float ClampWidth(float width, const Layout& layout) {
    // A width of 0 or less passes through unchanged, and callers take it as the sign to use a
    // natural width.
    return layout.maxWidth > 0.0f ? std::min(width, layout.maxWidth) : width;
}

// A laid-out item of the given size at the cursor.
ImRect LayOut(ImVec2 size) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImRect bb(at, {at.x + size.x, at.y + size.y});
    ImGui::ItemSize(size);
    return bb;
}

// A rectangle of the current window (or the screen) in screen units.
ImRect Fixed(const Rect& rect) {
    const ImVec2 pos = ImGui::GetCurrentWindow()->Pos;
    return {{pos.x + rect.x, pos.y + rect.y}, {pos.x + rect.xMax(), pos.y + rect.yMax()}};
}

enum class Press { Click, Hold };

// A button's look and behaviour in its rectangle: true when clicked (or, held, while held over it).
bool ButtonAt(const ImRect& bb, std::string_view text, bool selected, Press press, bool alignLeft = false) {
    const auto runs = Runs(text);
    // The id is taken before the visibility test, so a button that is clipped away still uses one
    // up and later controls keep theirs.
    const ImGuiID id = GuiLayout::NextId();
    GuiLayout::LetDragScroll(id);
    if (!ImGui::ItemAdd(bb, id)) return false;
    bool hovered = false;
    bool held = false;
    const bool clicked = ImGui::ButtonBehavior(bb, id, &hovered, &held);
    const ImGuiCol look = (held && hovered) || selected ? ImGuiCol_ButtonActive
                          : hovered                     ? ImGuiCol_ButtonHovered
                                                        : ImGuiCol_Button;
    ImGui::RenderFrame(bb.Min, bb.Max, StyleColour(look), true, ImGui::GetStyle().FrameRounding);
    const ImVec2 size = TextSize(runs, 0.0f);
    ImGui::PushClipRect(bb.Min, bb.Max, true);
    // Centred text wider than the button gets a negative offset and is cut at both ends: 60 in a
    // width of 40 starts at -10.
    const float left = alignLeft ? ImGui::GetStyle().FramePadding.x : (bb.GetWidth() - size.x) * 0.5f;
    DrawRuns(runs, {std::floor(bb.Min.x + left), std::floor(bb.Min.y + (bb.GetHeight() - size.y) * 0.5f)},
             0.0f);
    ImGui::PopClipRect();
    // held stays true when the pointer slides off a pressed button, so Hold also needs hovered.
    return press == Press::Click ? clicked : held && hovered;
}

float NaturalButtonWidth(std::string_view text) {
    return TextSize(Runs(text), 0.0f).x + ImGui::GetStyle().FramePadding.x * 2.0f;
}

bool LaidOutButton(std::string_view text, const Layout& layout, Press press) {
    if (!GuiFrame::Enter()) return false;
    float width = ClampWidth(GuiLayout::Place(layout.width, true), layout);
    if (width <= 0.0f) width = NaturalButtonWidth(text);
    const bool result = ButtonAt(LayOut({width, FrameHeight(layout)}), text, false, press, layout.alignLeft);
    GuiLayout::Placed();
    return result;
}

// Rows of equal buttons filling the width; answers the one pressed, else the selected one.
int Grid(int selected, const std::vector<std::string>& texts, int columns, const Layout& layout) {
    if (!GuiFrame::Enter() || texts.empty()) return selected;
    // An empty list has already returned, so the upper bound is at least 1, as std::clamp needs,
    // and the division below never sees 0.
    columns = std::clamp(columns, 1, static_cast<int>(texts.size()));
    // Rounds up: 7 texts in 3 columns give (7 + 2) / 3 = 3 rows, the last one partly filled.
    const int rows = (static_cast<int>(texts.size()) + columns - 1) / columns;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    float width = ClampWidth(GuiLayout::Place(layout.width, true), layout);
    if (width <= 0.0f) {
        for (const auto& text : texts) width = std::max(width, NaturalButtonWidth(text));
        width = width * static_cast<float>(columns) + spacing * static_cast<float>(columns - 1);
    }
    const float cell = (width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float height = FrameHeight(layout);
    const float rowStep = height + ImGui::GetStyle().ItemSpacing.y;
    // The whole grid is one laid-out item without a trailing row gap; the buttons are then drawn
    // inside it and do not move the cursor.
    const ImRect bb = LayOut({width, rowStep * static_cast<float>(rows) - ImGui::GetStyle().ItemSpacing.y});
    int chosen = selected;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        const float x = bb.Min.x + static_cast<float>(i % columns) * (cell + spacing);
        const float y = bb.Min.y + static_cast<float>(i / columns) * rowStep;
        // Compared with the index passed in, not with chosen, so a newly pressed button shows as
        // selected once the caller passes the answer back.
        if (ButtonAt({{x, y}, {x + cell, y + height}}, texts[i], i == selected, Press::Click)) chosen = i;
    }
    GuiLayout::Placed();
    return chosen;
}

// Frame padding that centres one line of text in the given height.
float PaddingFor(const Layout& layout) {
    // A height of 30 with a font size of 14 gives 8 above and below; a height smaller than the
    // font gives 0, not a negative padding.
    const float natural = ImGui::GetStyle().FramePadding.y;
    return layout.height > 0.0f ? std::max((layout.height - ImGui::GetFontSize()) * 0.5f, 0.0f) : natural;
}

}  // namespace

Rect Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title) {
    if (!GuiFrame::Enter()) return rect;
    GuiFont::Require(title);
    GuiLayout::OpenWindow(id, rect, title);
    try {
        if (content) content(id);
    } catch (...) {
        // An exception from content must still close what OpenWindow opened, or later controls
        // would land in this window.
        GuiLayout::CloseWindow(rect);
        throw;
    }
    return GuiLayout::CloseWindow(rect);
}

void DragWindow(const Rect& area) {
    if (GuiFrame::Enter()) GuiLayout::DragWindow(area);
}

void BeginHorizontal(const Layout& layout, GroupStyle style) {
    if (GuiFrame::Enter()) GuiLayout::OpenGroup(true, layout, style);
}

void EndHorizontal() {
    if (GuiFrame::Enter()) GuiLayout::CloseGroup(true);
}

void BeginVertical(const Layout& layout, GroupStyle style) {
    if (GuiFrame::Enter()) GuiLayout::OpenGroup(false, layout, style);
}

void EndVertical() {
    if (GuiFrame::Enter()) GuiLayout::CloseGroup(false);
}

void BeginArea(const Rect& area) {
    if (GuiFrame::Enter()) GuiLayout::OpenArea(area);
}

void EndArea() {
    if (GuiFrame::Enter()) GuiLayout::CloseArea();
}

void Space(float units) {
    if (!GuiFrame::Enter()) return;
    const bool across = GuiLayout::InRow();
    GuiLayout::Place(units, false);
    // ImGui adds its vertical item spacing after the dummy, so that much is taken off: 20 units
    // with a spacing of 4 make a dummy of 16, while 3 units make one of 0.
    const float along = std::max(units - ImGui::GetStyle().ItemSpacing.y, 0.0f);
    ImGui::Dummy(across ? ImVec2{units, 0.0f} : ImVec2{0.0f, along});
    GuiLayout::Placed();
}

void FlexibleSpace() {
    if (!GuiFrame::Enter()) return;
    // Asks for a width just as a button without one does, so in a row it shares what is left with
    // such controls.
    const float width = GuiLayout::Place(0.0f, true);
    ImGui::Dummy({std::max(width, 0.0f), 0.0f});
    GuiLayout::Placed();
}

void Label(std::string_view text, const Layout& layout) {
    if (!GuiFrame::Enter()) return;
    const auto runs = Runs(text);
    const float width = ClampWidth(GuiLayout::Place(layout.width, true), layout);
    ImVec2 size = TextSize(runs, width);
    if (width > 0.0f) size.x = width;
    if (layout.height > 0.0f) size.y = layout.height;
    const ImRect bb = LayOut(size);
    // An id of 0 makes the label an item that takes no input. When it is clipped away only the
    // drawing is skipped, as LayOut has already kept its room.
    if (ImGui::ItemAdd(bb, 0)) DrawRuns(runs, bb.Min, width);
    GuiLayout::Placed();
}

void Label(const Rect& rect, std::string_view text) {
    if (!GuiFrame::Enter()) return;
    const auto runs = Runs(text);
    const ImRect bb = Fixed(rect);
    // A single run wraps at the rectangle's width, and what passes its edges is clipped; the
    // layout cursor stays where it was.
    ImGui::PushClipRect(bb.Min, bb.Max, true);
    DrawRuns(runs, bb.Min, bb.GetWidth());
    ImGui::PopClipRect();
}

bool Button(std::string_view text, const Layout& layout) {
    return LaidOutButton(text, layout, Press::Click);
}

bool Button(const Rect& rect, std::string_view text) {
    if (!GuiFrame::Enter()) return false;
    return ButtonAt(Fixed(rect), text, false, Press::Click);
}

bool RepeatButton(std::string_view text, const Layout& layout) {
    return LaidOutButton(text, layout, Press::Hold);
}

int Toolbar(int selected, const std::vector<std::string>& texts, const Layout& layout) {
    return Grid(selected, texts, static_cast<int>(texts.size()), layout);
}

int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns, const Layout& layout) {
    return Grid(selected, texts, columns, layout);
}

bool Toggle(bool value, std::string_view text, const Layout& layout) {
    if (!GuiFrame::Enter()) return value;
    const auto runs = Runs(text);
    const float box = ImGui::GetFrameHeight();
    const float gap = ImGui::GetStyle().ItemInnerSpacing.x;
    float width = ClampWidth(GuiLayout::Place(layout.width, false), layout);
    if (width <= 0.0f) width = box + gap + TextSize(runs, 0.0f).x;
    const ImRect bb = LayOut({width, std::max(FrameHeight(layout), box)});
    const ImGuiID id = GuiLayout::NextId();
    GuiLayout::LetDragScroll(id);
    if (ImGui::ItemAdd(bb, id)) {
        bool hovered = false;
        bool held = false;
        // The whole rectangle reacts, text included, and value flips before the mark is drawn, so
        // this frame already shows the new state.
        if (ImGui::ButtonBehavior(bb, id, &hovered, &held)) value = !value;
        const float top = bb.Min.y + (bb.GetHeight() - box) * 0.5f;
        const ImRect square({bb.Min.x, top}, {bb.Min.x + box, top + box});
        const ImGuiCol look = held && hovered ? ImGuiCol_FrameBgActive
                              : hovered       ? ImGuiCol_FrameBgHovered
                                              : ImGuiCol_FrameBg;
        ImGui::RenderFrame(square.Min, square.Max, StyleColour(look), true, ImGui::GetStyle().FrameRounding);
        if (value) {
            // A box of 19 gives a pad of 3 and so a mark of 13; the pad is never below 1.
            const float pad = std::max(1.0f, std::floor(box / 6.0f));
            ImGui::RenderCheckMark(ImGui::GetWindowDrawList(), {square.Min.x + pad, square.Min.y + pad},
                                   StyleColour(ImGuiCol_CheckMark), box - pad * 2.0f);
        }
        ImGui::PushClipRect(bb.Min, bb.Max, true);
        DrawRuns(runs, {square.Max.x + gap, bb.Min.y + (bb.GetHeight() - ImGui::GetFontSize()) * 0.5f}, 0.0f);
        ImGui::PopClipRect();
    }
    GuiLayout::Placed();
    return value;
}

float HorizontalSlider(float value, float min, float max, const Layout& layout) {
    if (!GuiFrame::Enter()) return value;
    float width = ClampWidth(GuiLayout::Place(layout.width, true), layout);
    if (width <= 0.0f) width = ImGui::GetFontSize() * 8.0f;
    // Ends given in reverse are put in order, since std::clamp needs low not to exceed high; the
    // value then still grows from left to right.
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    value = std::clamp(value, low, high);
    // The label below is the same for each slider, so the pushed id is what tells them apart.
    ImGui::PushID(static_cast<int>(GuiLayout::NextId()));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, PaddingFor(layout)});
    ImGui::SetNextItemWidth(width);
    // The empty format hides the number, and NoInput stops Ctrl+click from turning the slider into
    // a text box.
    ImGui::SliderFloat("##slider", &value, low, high, "", ImGuiSliderFlags_NoInput);
    ImGui::PopStyleVar();
    ImGui::PopID();
    GuiLayout::Placed();
    return value;
}

std::string TextField(std::string_view text, const Layout& layout) {
    std::string edited(text);
    if (!GuiFrame::Enter()) return edited;
    // Only the incoming text is requested: a character typed in this frame is asked for when the
    // caller passes the edited text back in.
    GuiFont::Require(text);
    float width = ClampWidth(GuiLayout::Place(layout.width, true), layout);
    if (width <= 0.0f) width = ImGui::GetFontSize() * 10.0f;
    ImGui::PushID(static_cast<int>(GuiLayout::NextId()));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, PaddingFor(layout)});
    ImGui::SetNextItemWidth(width);
    ImGui::InputText("##field", &edited);
    ImGui::PopStyleVar();
    ImGui::PopID();
    GuiLayout::Placed();
    return edited;
}

glm::vec2 BeginScrollView(glm::vec2 position, const Layout& layout) {
    if (!GuiFrame::Enter()) return position;
    return GuiLayout::OpenScroll(position, layout);
}

void EndScrollView() {
    if (GuiFrame::Enter()) GuiLayout::CloseScroll();
}

void SetScale(float scale) {
    GuiFrame::SetScale(scale);
}

float scale() {
    return GuiFrame::scale();
}

void SetColor(Color32 color) {
    GuiFrame::SetTint(color);
}

Color32 color() {
    return GuiFrame::tint();
}

void SetClipboard(const std::string& text) {
    // The copy in the process is kept even when there is a display, as clipboard() falls back on
    // it.
    State::Get().clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string clipboard() {
    // When the system holds no text, the last kept copy is answered. Otherwise SDL's buffer is
    // copied first and then released with SDL_free, since the caller owns it.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        State::Get().clipboard = text ? text : "";
        SDL_free(text);
    }
    return State::Get().clipboard;
}

float screenWidth() {
    // A screen 1920 pixels wide at a scale of 2 is 960 units.
    return static_cast<float>(Screen::width()) / GuiFrame::scale();
}

float screenHeight() {
    return static_cast<float>(Screen::height()) / GuiFrame::scale();
}

}  // namespace platform::gui
