#pragma once

#include "platform/Color32.h"

namespace platform::gui {

// The GUI's frame: once a frame, in the render step, the OnGUI of every live behaviour runs inside it. The
// GUI itself starts only when a call needs it, so a frame without GUI calls costs nothing and bakes no font.
// Input comes from platform::Input: the pointer is the mouse (or else the first touch), typed text and
// editing keys go to the text field being edited.
class GuiFrame {
public:
    // Runs this frame's GUI unless it already ran (a render pass that draws the GUI runs it first).
    static void Run();
    // Inside OnGUI: makes sure the GUI frame has begun and answers true; outside it answers false.
    static bool Enter();
    // Whether the GUI of the last frame it ran drew anything.
    static bool hasDrawing();
    // GUI units to pixels; takes effect when the next frame begins.
    static void SetScale(float scale);
    static float scale();
    // The scale the current (or last) frame was laid out with.
    static float frameScale();
    // The colour controls are tinted with.
    static void SetTint(Color32 tint);
    static Color32 tint();
    // Drops the GUI's state (windows, what is held or edited, the font): a fresh process.
    static void Reset();
};

}  // namespace platform::gui
