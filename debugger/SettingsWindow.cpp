/*
 * Restores the debugger's icon position, window rectangle and scale from the preference store, and
 * offers controls to change them. Initialize applies the stored values to the host and remembers
 * them; the controls change only the host, and OnUpdate compares the host with the remembered
 * values and stores the differences. Changes made elsewhere, such as dragging the window, are
 * therefore stored by the same path. Without a host, each of these steps does nothing.
 */
#include "debugger/SettingsWindow.h"

#include <algorithm>

#include "debugger/DebuggerSystem.h"
#include "debugger/InformationText.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Screen.h"
#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;
using platform::PlayerPrefs;

namespace {

// These keys name values already stored on devices; a renamed key would no longer find its value,
// and the default would be used.
constexpr const char* kIconX = "Debugger.Icon.X";
constexpr const char* kIconY = "Debugger.Icon.Y";
constexpr const char* kWindowX = "Debugger.Window.X";
constexpr const char* kWindowY = "Debugger.Window.Y";
constexpr const char* kWindowWidth = "Debugger.Window.Width";
constexpr const char* kWindowHeight = "Debugger.Window.Height";
constexpr const char* kWindowScale = "Debugger.Window.Scale";

constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 4.0f;
// Scales and labels are paired by index, so both lists must keep the same length and order.
constexpr float kPresetScales[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
constexpr const char* kPresetLabels[] = {"0.5x", "1.0x", "1.5x", "2.0x", "2.5x", "3.0x", "3.5x", "4.0x"};

// Stores the value under its key when it differs from the last stored one.
void StoreChanged(const char* key, float value, float& last) {
    // OnUpdate calls this for seven values each time, so an unchanged value must cost no write.
    if (value == last) return;
    last = value;
    PlayerPrefs::SetFloat(key, value);
}

}  // namespace

void SettingsWindow::Initialize(const std::vector<std::any>&) {
    DebuggerSystem* host = DebuggerSystem::I();
    if (!host) return;
    const platform::Rect& icon = DebuggerSystem::DefaultIconRect;
    const platform::Rect& window = DebuggerSystem::DefaultWindowRect;
    m_LastIconX = PlayerPrefs::GetFloat(kIconX, icon.x);
    m_LastIconY = PlayerPrefs::GetFloat(kIconY, icon.y);
    m_LastWindowX = PlayerPrefs::GetFloat(kWindowX, window.x);
    m_LastWindowY = PlayerPrefs::GetFloat(kWindowY, window.y);
    m_LastWindowWidth = PlayerPrefs::GetFloat(kWindowWidth, window.width);
    m_LastWindowHeight = PlayerPrefs::GetFloat(kWindowHeight, window.height);
    // The scale falls back to the host's current one, while the positions and sizes fall back to
    // the default rectangles.
    m_LastWindowScale = PlayerPrefs::GetFloat(kWindowScale, host->WindowScale());
    host->SetWindowScale(m_LastWindowScale);
    // Only the icon's position is stored; its size comes from the default rectangle.
    host->SetIconRect({m_LastIconX, m_LastIconY, icon.width, icon.height});
    host->SetWindowRect({m_LastWindowX, m_LastWindowY, m_LastWindowWidth, m_LastWindowHeight});
    platform::Log::Info(InformationText::Rectangle(host->WindowRect()));
}

void SettingsWindow::OnUpdate(float, float) {
    const DebuggerSystem* host = DebuggerSystem::I();
    if (!host) return;
    StoreChanged(kIconX, host->IconRect().x, m_LastIconX);
    StoreChanged(kIconY, host->IconRect().y, m_LastIconY);
    StoreChanged(kWindowX, host->WindowRect().x, m_LastWindowX);
    StoreChanged(kWindowY, host->WindowRect().y, m_LastWindowY);
    StoreChanged(kWindowWidth, host->WindowRect().width, m_LastWindowWidth);
    StoreChanged(kWindowHeight, host->WindowRect().height, m_LastWindowHeight);
    StoreChanged(kWindowScale, host->WindowScale(), m_LastWindowScale);
}

float SettingsWindow::SliderRow(const char* title, float value, float min, float max, float step) const {
    gui::BeginHorizontal();
    gui::Label(title, {.width = 60.0f, .height = m_ElementHeight});
    if (gui::RepeatButton("-", {.width = 30.0f, .height = m_ElementHeight})) value -= step;
    value = gui::HorizontalSlider(value, min, max, {.height = m_ElementHeight});
    if (gui::RepeatButton("+", {.width = 30.0f, .height = m_ElementHeight})) value += step;
    gui::EndHorizontal();
    // The buttons can step past the ends: "+" at a scale of 4.0 gives 4.01, which is brought back
    // to 4.0. The minimum must not exceed the maximum, as std::clamp requires.
    return std::clamp(value, min, max);
}

void SettingsWindow::OnDrawScrollableWindow() {
    DebuggerSystem* host = DebuggerSystem::I();
    if (!host) return;
    gui::Label("<b>Window Settings</b>");
    gui::BeginVertical({}, gui::GroupStyle::Box);

    gui::BeginHorizontal();
    gui::Label("Position:", {.width = 60.0f});
    gui::Label("Drag window caption to move position.");
    gui::EndHorizontal();

    // A local copy collects both edits, so setting the height below keeps a width changed in the
    // same pass.
    platform::Rect window = host->WindowRect();
    const float maxWidth = static_cast<float>(platform::Screen::width() - 20);
    const float width = SliderRow("Width:", window.width, 100.0f, maxWidth, 1.0f);
    // This also holds when the limit alone changed the value: on a screen 1080 wide, a window of
    // 1200 is cut to 1060 as soon as the page is drawn.
    if (width != window.width) {
        window.width = width;
        host->SetWindowRect(window);
    }
    const float maxHeight = static_cast<float>(platform::Screen::height() - 20);
    const float height = SliderRow("Height:", window.height, 100.0f, maxHeight, 1.0f);
    if (height != window.height) {
        window.height = height;
        host->SetWindowRect(window);
    }
    const float scale = SliderRow("Scale:", host->WindowScale(), kMinScale, kMaxScale, 0.01f);
    if (scale != host->WindowScale()) host->SetWindowScale(scale);

    gui::BeginHorizontal();
    for (std::size_t i = 0; i < std::size(kPresetScales); ++i)
        if (gui::Button(kPresetLabels[i], {.height = 60.0f})) host->SetWindowScale(kPresetScales[i]);
    gui::EndHorizontal();

    // Nothing is stored here; the next OnUpdate picks up whatever values the reset leaves in the
    // host.
    if (gui::Button("Reset Layout", {.height = 30.0f})) host->ResetLayout();
    gui::EndVertical();
}

}  // namespace debugger
