#pragma once

#include <string>

namespace platform {

class World;

// One frame of everything the frame renderer draws (world, UI, GUI), rendered with SDL's software
// renderer, so no display or GPU is needed, and written as a PNG.
class Screenshot {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    // Renders the current state at the given size (the UI laid out for that screen size) over the engine
    // camera's background colour. False, with the reason logged, when it cannot render or write.
    static bool Capture(const std::string& path, int width = kDefaultWidth, int height = kDefaultHeight);
    // Captures once, in the Render phase of the given frame (Time::frameCount); answers the hook id.
    static int CaptureAtFrame(World& world, const std::string& path, int frame, int width = kDefaultWidth,
                              int height = kDefaultHeight);
    // "FILE" or "FILE@FRAME" (frame 1 when none is given); false when FRAME is not a positive number.
    static bool ParseRequest(const std::string& request, std::string& path, int& frame);
};

}  // namespace platform
