#pragma once

#include "platform/Rect.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The screen the game draws on, in pixels. Portrait, 720 x 1280 unless the window or a headless run says
// otherwise.
class Screen {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;
    static constexpr float kDefaultDpi = 96.0f;

    static int width();
    static int height();
    static float dpi();
    // The part of the screen not covered by notches or rounded corners: all of it here.
    static Rect safeArea();
    static ScreenOrientation orientation() { return ScreenOrientation::Portrait; }

    // Seconds of no input before the screen dims; kNeverSleep keeps it lit (a desktop window keeps the
    // screen saver off in any case). The system's default is kSystemSetting.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    // Set by the window or the headless runner.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace platform
