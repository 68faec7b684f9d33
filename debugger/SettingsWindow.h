#pragma once

#include "debugger/ScrollableDebuggerWindowBase.h"

namespace debugger {

// The debugger's layout settings: the live host's window size and scale, changed with sliders and buttons,
// and the icon and window positions, which follow drags of the windows. The layout is read from the
// preference store when the window is registered and stored under "Debugger." keys while it is selected.
class SettingsWindow : public ScrollableDebuggerWindowBase {
public:
    // Reads the stored layout into the host.
    void Initialize(const std::vector<std::any>& args) override;
    // Stores each layout value that changed since it was last stored.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

protected:
    void OnDrawScrollableWindow() override;

private:
    // A row "-", slider, "+": the value after this frame's presses, clamped to min .. max.
    float SliderRow(const char* title, float value, float min, float max, float step) const;

    float m_LastIconX = 0.0f;
    float m_LastIconY = 0.0f;
    float m_LastWindowX = 0.0f;
    float m_LastWindowY = 0.0f;
    float m_LastWindowWidth = 0.0f;
    float m_LastWindowHeight = 0.0f;
    float m_LastWindowScale = 0.0f;
    float m_ElementHeight = 40.0f;
};

}  // namespace debugger
