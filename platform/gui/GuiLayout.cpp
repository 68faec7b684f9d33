/*
 * Places controls by keeping a stack of scopes that mirrors the ImGui windows, child windows and
 * groups currently open. Place runs before a control and Placed after it, and in a row the two
 * collect a measure of its contents. A row's total is known only once it closes, so stretching
 * controls get their share from the measure of the frame before. Opening pushes a scope; closing
 * goes through CloseTo, which first closes whatever was left open inside. Row measures and drag
 * state outlive the frame, while the stack is emptied by EndFrame.
 */
#include "platform/gui/GuiLayout.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/RichText.h"

namespace platform::gui {
namespace {

// Used on the left and right of a box; the room above and below comes from empty items and ImGui's
// item spacing.
constexpr float kBoxPadding = 6.0f;
// Scroll positions beyond this ask for the end (the GUI turns positions into ints on the way).
constexpr float kFarthest = 1e9f;

enum class Kind { Screen, Window, Row, Column, Area, Scroll };

// What a row measured in its previous frame.
struct RowMeasure {
    // The width the row could fill, the summed widths of its controls that do not stretch, and the
    // counts of all its items and of the stretching ones. Place works out a share from these.
    float available = 0.0f;
    float fixed = 0.0f;
    int items = 0;
    int stretching = 0;
};

struct Scope {
    explicit Scope(Kind k) : kind(k) {}
    Kind kind;
    ImGuiID key = 0;
    bool box = false;
    float inset = 0.0f;  // room kept free at the right for enclosing boxes
    float width = 0.0f;  // a column's own width, 0 for the width left
    int items = 0;
    bool lastStretched = false;
    RowMeasure measure;   // this frame's, for a row
    RowMeasure previous;  // the previous frame's, for a row
    ImVec2 start;         // a saved cursor, for an area
    float right = 0.0f;   // where a box's frame ends
    unsigned nextId = 0;  // windows and the screen number their controls
    // Pointer movement gathered by DragWindow this frame and added to the rectangle in
    // CloseWindow.
    ImVec2 drag{0.0f, 0.0f};
};

struct State {
    std::vector<Scope> stack;
    // Keyed by an id that comes from call order, so when controls appear or vanish before a row,
    // it can start from no measure or another row's for one frame.
    std::unordered_map<ImGuiID, RowMeasure> rows;
    std::unordered_set<unsigned> dragThrough;
    std::unordered_set<unsigned> dragThroughBefore;  // the previous frame's: a drag is checked before them
    ImGuiID dragScroll = 0;                          // the scroll view a press began in

    static State& Get() {
        static State state;
        return state;
    }
};

// Answers the innermost scope, first opening the screen window if the stack is empty, so the ImGui
// frame must have begun. The reference is lost when a later push makes the vector grow.
Scope& Top() {
    State& state = State::Get();
    if (state.stack.empty()) {
        const ImGuiIO& io = ImGui::GetIO();
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
        ImGui::Begin("##gui_screen", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                         ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse);
        // ImGui takes padding and border size when the window begins, so they can be popped here
        // without touching the windows that follow.
        ImGui::PopStyleVar(2);
        state.stack.push_back(Scope(Kind::Screen));
    }
    return state.stack.back();
}

// Groups, areas and scroll views draw their numbers from the window around them. Top guarantees a
// screen scope at the bottom, so the search finds one.
Scope& Numbering() {
    Top();
    auto& stack = State::Get().stack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->kind == Kind::Window || it->kind == Kind::Screen) return *it;
    return stack.front();
}

float Inset() {
    return State::Get().stack.empty() ? 0.0f : State::Get().stack.back().inset;
}

void Close(Scope& scope);

// Closes the scopes above the innermost one of the kind (within its window) and answers whether there is one.
bool CloseTo(Kind kind) {
    auto& stack = State::Get().stack;
    // The search stops at the nearest window, so a stray End inside a window cannot close a group
    // outside it. With Screen, Window, Row, Scroll open, asking for Row closes the Scroll and
    // leaves the Row on top; asking for Area meets the Window first and changes nothing.
    auto found = std::find_if(stack.rbegin(), stack.rend(), [&](const Scope& s) {
        return s.kind == kind || s.kind == Kind::Window || s.kind == Kind::Screen;
    });
    if (found == stack.rend() || found->kind != kind) return false;
    while (stack.back().kind != kind) {
        // The scope is copied and popped before it is closed, because Close ends in Placed, which
        // must find the parent on top of the stack.
        Scope open = stack.back();
        stack.pop_back();
        Close(open);
    }
    return true;
}

void CloseGroupScope(Scope& scope) {
    if (scope.kind == Kind::Row) {
        // Kept under the row's key for OpenGroup to pick up in the next frame.
        scope.measure.items = scope.items;
        State::Get().rows[scope.key] = scope.measure;
    }
    if (scope.box) {
        // An empty item adds one item spacing below the contents, matching the one OpenGroup puts
        // above them.
        ImGui::Dummy({0.0f, 0.0f});
        ImGui::Unindent(kBoxPadding);
    }
    ImGui::EndGroup();
    if (scope.box) {
        // EndGroup has made the whole group ImGui's last item, so this is its full extent. The
        // frame reaches the intended right edge, or further if the contents ran past it.
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        ImGui::GetWindowDrawList()->AddRect(min, {std::max(max.x + kBoxPadding, scope.right), max.y},
                                            ImGui::GetColorU32(ImGuiCol_Border));
    }
}

void Close(Scope& scope) {
    switch (scope.kind) {
        case Kind::Row:
        case Kind::Column:
            CloseGroupScope(scope);
            break;
        case Kind::Area:
            ImGui::EndChild();
            // An area sits at a position of its own, so the cursor goes back to where it was and
            // Placed is skipped: a row around it does not count its width.
            ImGui::SetCursorPos(scope.start);
            return;
        case Kind::Scroll:
            ImGui::EndChild();
            break;
        case Kind::Window:
        case Kind::Screen:
            ImGui::End();
            return;
    }
    // The group or child window just ended is now ImGui's last item, which is what Placed measures
    // for the row around it.
    GuiLayout::Placed();
}

// Pointer drags that began inside a scroll view scroll it, unless a slider or text field holds the pointer.
ImVec2 DragScroll(ImGuiWindow* view) {
    State& state = State::Get();
    const ImGuiIO& io = ImGui::GetIO();
    // Without this flag, a button held down inside the view would make the view count as not
    // hovered.
    const bool hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    if (ImGui::IsMouseClicked(0) && hovered) state.dragScroll = view->ID;
    // The claim lasts through the frame of the release and is dropped in the next one with the
    // button up.
    if (!io.MouseDown[0] && !ImGui::IsMouseReleased(0)) state.dragScroll = 0;
    ImVec2 scroll = view->Scroll;
    // One wheel notch moves three lines: with a font size of 18 that is 54 units.
    if (hovered) scroll.y -= io.MouseWheel * ImGui::GetFontSize() * 3.0f;
    if (hovered) scroll.x -= io.MouseWheelH * ImGui::GetFontSize() * 3.0f;
    const ImGuiID active = ImGui::GetActiveID();
    // A press on the view's own background makes the view active as a window to move: that drag scrolls too.
    const bool free = active == 0 || active == view->MoveId || state.dragThroughBefore.contains(active);
    if (state.dragScroll == view->ID && free && ImGui::IsMouseDragging(0)) {
        scroll.x -= io.MouseDelta.x;
        scroll.y -= io.MouseDelta.y;
        if (active != 0) ImGui::ClearActiveID();  // a drag is no click
    }
    // Stops a drag or wheel step at the edges: at 5 from the top, a step of 54 upwards gives -49,
    // which becomes 0.
    scroll.x = std::clamp(scroll.x, 0.0f, view->ScrollMax.x);
    scroll.y = std::clamp(scroll.y, 0.0f, view->ScrollMax.y);
    // ImGui applies these when the view next begins. The same position is returned, so a caller
    // that passes it back to OpenScroll keeps the movement.
    ImGui::SetScrollX(scroll.x);
    ImGui::SetScrollY(scroll.y);
    return scroll;
}

}  // namespace

void GuiLayout::BeginFrame() {
    State& state = State::Get();
    state.stack.clear();
    // The ids noted last frame become the ones DragScroll checks, and the older set is emptied for
    // this frame's controls.
    std::swap(state.dragThrough, state.dragThroughBefore);
    state.dragThrough.clear();
}

void GuiLayout::EndFrame() {
    auto& stack = State::Get().stack;
    while (!stack.empty()) {
        Scope open = stack.back();
        stack.pop_back();
        Close(open);
    }
}

void GuiLayout::Reset() {
    State::Get() = State{};
}

unsigned GuiLayout::NextId() {
    Scope& numbering = Numbering();
    // The number is hashed with the id of the current ImGui window. A control added earlier in the
    // window shifts the ids of those after it.
    return ImGui::GetCurrentWindow()->GetID(static_cast<int>(numbering.nextId++));
}

float GuiLayout::Place(float width, bool stretch) {
    Scope& scope = Top();
    scope.lastStretched = false;
    if (scope.kind != Kind::Row) {
        if (width > 0.0f) return width;
        // A column without a width of its own takes what is left to the right, less the padding
        // owed to enclosing boxes. The floor of 1 matters because 0 means natural width.
        const float left = scope.width > 0.0f ? scope.width : ImGui::GetContentRegionAvail().x - scope.inset;
        return stretch ? std::max(left, 1.0f) : 0.0f;
    }
    if (scope.items++ > 0) ImGui::SameLine();
    if (width > 0.0f || !stretch) return width;
    scope.lastStretched = true;
    ++scope.measure.stretching;
    const RowMeasure& last = scope.previous;
    // No stretching control was measured last frame, as when a row first appears, so this one
    // takes its natural width for now.
    if (last.stretching == 0) return 0.0f;
    const float spacing = ImGui::GetStyle().ItemSpacing.x * static_cast<float>(std::max(last.items - 1, 0));
    // With 300 available, 100 fixed, three items spaced by 8 and two of them stretching, each gets
    // (300 - 100 - 16) / 2 = 92.
    return std::max((last.available - last.fixed - spacing) / static_cast<float>(last.stretching), 1.0f);
}

bool GuiLayout::InRow() {
    return Top().kind == Kind::Row;
}

void GuiLayout::Placed() {
    auto& stack = State::Get().stack;
    if (stack.empty()) return;
    Scope& scope = stack.back();
    // Reads ImGui's last item, so it must run right after the control. A stretched width is left
    // out, or the share handed out would count as fixed in the next frame.
    if (scope.kind == Kind::Row && !scope.lastStretched) scope.measure.fixed += ImGui::GetItemRectSize().x;
    scope.lastStretched = false;
}

void GuiLayout::LetDragScroll(unsigned id) {
    State::Get().dragThrough.insert(id);
}

void GuiLayout::OpenWindow(int id, const Rect& rect, std::string_view title) {
    // Puts the screen scope under the window, so the stack has a scope to return to once the
    // window closes.
    Top();
    // ImGui takes the id only from the part starting at ###, so a changed title does not make it a
    // different window.
    const std::string name = RichText::Strip(std::string(title)) + "###gui_window_" + std::to_string(id);
    // Position and size are imposed on every call, so a window moves only if the caller passes on
    // the rectangle from CloseWindow.
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                     ImGuiWindowFlags_NoScrollWithMouse);
    State::Get().stack.push_back(Scope(Kind::Window));
}

Rect GuiLayout::CloseWindow(const Rect& rect) {
    Rect moved = rect;
    if (!CloseTo(Kind::Window)) return moved;
    auto& stack = State::Get().stack;
    moved.x += stack.back().drag.x;
    moved.y += stack.back().drag.y;
    ImGui::End();
    stack.pop_back();
    return moved;
}

void GuiLayout::DragWindow(const Rect& area) {
    Scope& window = Numbering();
    if (window.kind != Kind::Window) return;
    // The stack is not empty here, so NextId pushes nothing and the window reference stays valid.
    const unsigned id = NextId();
    ImGuiWindow* current = ImGui::GetCurrentWindow();
    const ImVec2 pos = current->Pos;
    // The area counts from the window's top left corner, title included. An oversized one is
    // capped and then cut to the window.
    ImRect bb({pos.x + area.x, pos.y + area.y},
              {pos.x + area.x + std::min(area.width, 1e7f), pos.y + area.y + std::min(area.height, 1e7f)});
    bb.ClipWith(current->Rect());
    // The area may cover the title, which the content's clipping leaves out.
    ImGui::PushClipRect(current->Rect().Min, current->Rect().Max, false);
    bool hovered = false;
    bool held = false;
    if (ImGui::ItemAdd(bb, id)) ImGui::ButtonBehavior(bb, id, &hovered, &held);
    ImGui::PopClipRect();
    // The press itself brings the pointer from wherever it was: only later frames move the window.
    if (held && !ImGui::IsMouseClicked(0)) {
        window.drag.x += ImGui::GetIO().MouseDelta.x;
        window.drag.y += ImGui::GetIO().MouseDelta.y;
    }
}

void GuiLayout::OpenGroup(bool horizontal, const Layout& layout, GroupStyle style) {
    // Read before the new scope is pushed, while the parent is still on top.
    const float parentInset = Inset();
    const float width = Place(layout.width, false);
    Scope scope{horizontal ? Kind::Row : Kind::Column};
    scope.key = NextId();
    scope.box = style == GroupStyle::Box;
    scope.width = width;
    // Place may have moved the cursor next to the previous control, so the left edge is read only
    // now.
    const float left = ImGui::GetCursorScreenPos().x;
    scope.right = width > 0.0f ? left + width : left + ImGui::GetContentRegionAvail().x - parentInset;
    scope.inset = parentInset + (scope.box ? kBoxPadding : 0.0f);
    // A box 200 wide leaves 188 for its contents, while its frame still ends at 200.
    if (scope.box && width > 0.0f) scope.width = width - 2.0f * kBoxPadding;
    ImGui::BeginGroup();
    if (scope.box) {
        ImGui::Indent(kBoxPadding);
        ImGui::Dummy({0.0f, 0.0f});
    }
    if (horizontal) {
        auto found = State::Get().rows.find(scope.key);
        if (found != State::Get().rows.end()) scope.previous = found->second;
        // Measured after the indent, which has already used up the left padding: 300 free in a box
        // without a width becomes 294, and the inset takes it to 288.
        scope.measure.available =
            scope.width > 0.0f ? scope.width : ImGui::GetContentRegionAvail().x - scope.inset;
    }
    State::Get().stack.push_back(scope);
}

void GuiLayout::CloseGroup(bool horizontal) {
    const Kind kind = horizontal ? Kind::Row : Kind::Column;
    if (!CloseTo(kind)) return;
    auto& stack = State::Get().stack;
    Scope scope = stack.back();
    stack.pop_back();
    Close(scope);
}

void GuiLayout::OpenArea(const Rect& area) {
    Top();
    Scope scope{Kind::Area};
    scope.start = ImGui::GetCursorPos();
    ImGui::SetCursorPos({area.x, area.y});
    // ImGui reads a size of 0 as the space left and a negative one as a distance from the far
    // edge, hence the floor of 1.
    ImGui::BeginChild(
        static_cast<ImGuiID>(NextId()), {std::max(area.width, 1.0f), std::max(area.height, 1.0f)}, false,
        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    State::Get().stack.push_back(scope);
}

void GuiLayout::CloseArea() {
    if (!CloseTo(Kind::Area)) return;
    auto& stack = State::Get().stack;
    Scope scope = stack.back();
    stack.pop_back();
    Close(scope);
}

glm::vec2 GuiLayout::OpenScroll(glm::vec2 position, const Layout& layout) {
    const float width = Place(layout.width, true);
    const unsigned id = NextId();
    // ImGui leaves an axis alone when given a negative scroll, so negative positions are raised to
    // 0.
    ImGui::SetNextWindowScroll(
        {std::clamp(position.x, 0.0f, kFarthest), std::clamp(position.y, 0.0f, kFarthest)});
    ImGui::BeginChild(static_cast<ImGuiID>(id), {width, layout.height}, false,
                      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    // Must run while the child is the current window, since the hover test and scroll setters act
    // on that one.
    const ImVec2 scroll = DragScroll(ImGui::GetCurrentWindow());
    Scope scope{Kind::Scroll};
    // The view's width was already reduced by the enclosing padding, so its contents start again
    // from none.
    scope.inset = 0.0f;
    State::Get().stack.push_back(scope);
    return {scroll.x, scroll.y};
}

void GuiLayout::CloseScroll() {
    if (!CloseTo(Kind::Scroll)) return;
    auto& stack = State::Get().stack;
    Scope scope = stack.back();
    stack.pop_back();
    Close(scope);
}

}  // namespace platform::gui
