#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Color32.h"
#include "platform/Rect.h"

// The engine's immediate-mode GUI. Called from a behaviour's OnGUI, once a frame, in the render step after
// the UI canvases; every call draws its control for this frame and answers what the pointer and the keys did
// to it. Outside OnGUI the calls draw nothing and answer their defaults. Coordinates are GUI units from the
// top-left corner of the screen (or of the window a call is made in); one unit is scale() pixels.
//
// Controls are laid out one below the other, or side by side inside BeginHorizontal. A control without a
// width takes the width left in a vertical group, or shares what is left of a row with the row's other
// controls without a width (a row learns its sizes from its previous frame). Controls are told apart by the
// order of the calls, as in any immediate-mode GUI: keep the order stable while a control is being used.
// Labels take rich-text markup: <b>, <i>, <color=#RRGGBBAA> or <color=name>.
namespace platform::gui {

// Size of a laid-out control; 0 leaves it to the layout. A button's text is centred, or starts at its left
// edge (clipped at the right) with alignLeft, for rows of text that read from their start.
struct Layout {
    float width = 0.0f;
    float height = 0.0f;
    float maxWidth = 0.0f;
    bool alignLeft = false;
};

// A window with its own layout: drawn at rect (rect's size is the window's size), titled, with the content
// drawn by the callback (which gets the id). Answers the rectangle where the window is now: moved by a drag
// of the area given to DragWindow. Windows with different ids are different windows.
Rect Window(int id, const Rect& rect, const std::function<void(int)>& content, std::string_view title);
// In a window's content: a press in this area (window coordinates) drags the window. Controls made before it
// in the same place get the press first; the area is clipped to the window.
void DragWindow(const Rect& area);

// A group the following controls are placed in, until the matching End: in a row, or in a column. The box
// style frames the group.
enum class GroupStyle { None, Box };
void BeginHorizontal(const Layout& layout = {}, GroupStyle style = GroupStyle::None);
void EndHorizontal();
void BeginVertical(const Layout& layout = {}, GroupStyle style = GroupStyle::None);
void EndVertical();
// A fixed area of the screen (or window) with its own column layout.
void BeginArea(const Rect& area);
void EndArea();

// Empty room along the group's direction; a flexible space takes the room left in a row.
void Space(float units);
void FlexibleSpace();

void Label(std::string_view text, const Layout& layout = {});
// A label at a fixed place (screen or window coordinates), outside the layout.
void Label(const Rect& rect, std::string_view text);
// True in the frame the pointer is released over the button it was pressed on.
bool Button(std::string_view text, const Layout& layout = {});
bool Button(const Rect& rect, std::string_view text);
// True in every frame while the button is held with the pointer over it.
bool RepeatButton(std::string_view text, const Layout& layout = {});
// A row of buttons of which the selected one shows pressed: answers the index pressed in this frame, else
// the selected index.
int Toolbar(int selected, const std::vector<std::string>& texts, const Layout& layout = {});
// The same in rows of the given number of columns.
int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns,
                  const Layout& layout = {});
// Answers the new value: flipped in the frame the toggle is clicked.
bool Toggle(bool value, std::string_view text, const Layout& layout = {});
// Answers the value the thumb was dragged to, within min and max.
float HorizontalSlider(float value, float min, float max, const Layout& layout = {});
// A one-line text field; answers the text as typed so far.
std::string TextField(std::string_view text, const Layout& layout = {});

// A view that shows its content through a scrolled window: answers the new scroll position (dragged with
// the pointer, the wheel or the scroll bars), clamped to the content; a position beyond the end shows the
// end. Until EndScrollView, controls go into the view.
glm::vec2 BeginScrollView(glm::vec2 position, const Layout& layout = {});
void EndScrollView();

// GUI units to pixels, for the whole GUI from the next frame on (1: one unit is one pixel).
void SetScale(float scale);
float scale();
// The colour controls and texts made after it are tinted with (white: as they are).
void SetColor(Color32 color);
Color32 color();

// The system clipboard (kept in the process when there is no display).
void SetClipboard(const std::string& text);
std::string clipboard();

// The screen's size in GUI units.
float screenWidth();
float screenHeight();

}  // namespace platform::gui
