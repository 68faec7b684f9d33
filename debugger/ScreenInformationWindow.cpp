/*
 * Builds the rows of the screen page afresh on each call, mixing values read from the screen with
 * constants for what does not vary here. The helpers turn pixel lengths, the refresh rate and the
 * sleep setting into display values, and no state is kept between calls.
 */
#include "debugger/ScreenInformationWindow.h"

#include "debugger/InformationText.h"
#include "framework/Utility.h"
#include "platform/Application.h"
#include "platform/Screen.h"

namespace debugger {

using framework::Utility::Text;
using platform::Screen;
using T = InformationText;

namespace {

// The phone's display refreshes at the frame rate the game aims at.
int RefreshRate() {
    const int target = platform::Application::targetFrameRate();
    // A target of zero or less names no usable rate, so 60 is shown instead.
    return target > 0 ? target : 60;
}

std::string Length(int pixels) {
    const auto px = static_cast<float>(pixels);
    // The converter is used only when it holds a positive density; otherwise the screen's own
    // density does the division. At 400 pixels per inch, 1080 pixels read as 2.70 in and 6.86 cm.
    if (framework::Utility::Converter::ScreenDpi() <= 0.0f)
        return Text::Format("{0} px / {1:F2} in / {2:F2} cm", pixels, px / Screen::dpi(),
                            px / Screen::dpi() * 2.54f);
    return Text::Format("{0} px / {1:F2} in / {2:F2} cm", pixels,
                        framework::Utility::Converter::GetInchesFromPixels(px),
                        framework::Utility::Converter::GetCentimetersFromPixels(px));
}

}  // namespace

std::string ScreenInformationWindow::SleepTimeoutText(int sleepTimeout) {
    // The two special values are tested first, since they would otherwise print as plain negative
    // numbers.
    if (sleepTimeout == Screen::kSystemSetting) return "System Setting";
    if (sleepTimeout == Screen::kNeverSleep) return "Never Sleep";
    return std::to_string(sleepTimeout);
}

// The phone's screen is the whole screen, always portrait, without notches, at full brightness.
std::vector<InformationRow> ScreenInformationWindow::Rows() const {
    // Made once because the current and the supported resolution rows show the same text.
    const std::string resolution = T::Resolution(Screen::width(), Screen::height(), RefreshRate());
    return {
        {"Current Resolution", resolution},
        {"Screen Width", Length(Screen::width())},
        {"Screen Height", Length(Screen::height())},
        {"Screen DPI", T::Float2(Screen::dpi())},
        {"Screen Orientation", "Portrait"},
        {"Is Full Screen", T::Bool(true)},
        {"Full Screen Mode", "FullScreenWindow"},
        {"Sleep Timeout", SleepTimeoutText(Screen::sleepTimeout())},
        {"Brightness", T::Float2(1.0)},
        {"Cursor Visible", T::Bool(true)},
        {"Cursor Lock State", "None"},
        {"Auto Landscape Left", T::Bool(false)},
        {"Auto Landscape Right", T::Bool(false)},
        {"Auto Portrait", T::Bool(false)},
        {"Auto Portrait Upside Down", T::Bool(false)},
        {"Safe Area", T::Rectangle(Screen::safeArea())},
        {"Cutouts", ""},
        {"Support Resolutions", resolution},
    };
}

}  // namespace debugger
