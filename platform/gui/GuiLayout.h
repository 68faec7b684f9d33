#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/Rect.h"
#include "platform/gui/Gui.h"

namespace platform::gui {

// Where the GUI's controls go: the stack of open windows, groups, areas and scroll views of the frame, and
// the placing of each control in the innermost of them. Controls made outside any window go into the screen,
// a window as large as the screen that is drawn behind every other and shows nothing of its own. A scope
// left open is closed when its window, or the frame, ends; an End without its Begin is ignored.
class GuiLayout {
public:
    static void BeginFrame();
    static void EndFrame();
    // Forgets what rows measured and where drags began.
    static void Reset();

    // The id of the next control, by call order within its window.
    static unsigned NextId();
    // Before a control: moves next to the previous control in a row and answers the control's width: the
    // given width, else (when it stretches) the width left in a column or its share of a row, else 0 (its
    // natural width).
    static float Place(float width, bool stretch);
    static bool InRow();
    // After a control: a row learns the widths of the controls that do not stretch.
    static void Placed();
    // Buttons and toggles let a drag that starts on them scroll their scroll view instead.
    static void LetDragScroll(unsigned id);

    static void OpenWindow(int id, const Rect& rect, std::string_view title);
    // Answers the window's rectangle moved by this frame's drag.
    static Rect CloseWindow(const Rect& rect);
    static void DragWindow(const Rect& area);

    static void OpenGroup(bool horizontal, const Layout& layout, GroupStyle style);
    static void CloseGroup(bool horizontal);
    static void OpenArea(const Rect& area);
    static void CloseArea();
    static glm::vec2 OpenScroll(glm::vec2 position, const Layout& layout);
    static void CloseScroll();
};

}  // namespace platform::gui
