/*
 * Renders one frame in software and saves it as a PNG, at once or from a Render-phase hook that
 * waits for a frame number. The screen size of the UI is shared state that a capture borrows, so
 * setting it, rendering and restoring it must stay in that order.
 */
#include "platform/ui/Screenshot.h"

#include <cerrno>
#include <charconv>
#include <memory>
#include <system_error>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/SoftwareFrame.h"
#include "platform/ui/UIScreen.h"

namespace platform {
namespace {

// The engine camera's default background.
constexpr Color32 kBackground{49, 77, 121, 255};

}  // namespace

bool Screenshot::Capture(const std::string& path, int width, int height) {
    SoftwareFrame frame(width, height);
    if (!frame.valid()) {
        Log::Error("Screenshot '" + path + "': no software renderer: " + frame.error());
        return false;
    }
    frame.Clear(kBackground);
    const glm::ivec2 screen = UIScreen::size();
    // Restored straight after rendering, before the write, so the failure return below cannot
    // leave the picture's size behind.
    UIScreen::SetSize({width, height});
    frame.Render();
    UIScreen::SetSize(screen);
    // Cleared because successful C calls do not reset errno; an older error could be logged as the
    // cause.
    errno = 0;
    if (!frame.WritePng(path)) {
        // The file is opened with the C library, which leaves the cause (a missing folder, a denied
        // permission) in errno.
        const int cause = errno;
        Log::Error("Screenshot '" + path + "' could not be written" +
                   (cause ? ": " + std::generic_category().message(cause) : std::string()) + ".");
        return false;
    }
    Log::Info("Screenshot written to '" + path + "' (" + std::to_string(width) + "x" +
              std::to_string(height) + ").");
    return true;
}
int Screenshot::CaptureAtFrame(World& world, const std::string& path, int frame, int width, int height) {
    auto done = std::make_shared<bool>(false);
    return world.AddPhaseHook(FramePhase::Render, [=] {
        // The hook stays registered, so the shared flag stops repeats. A frame number already past
        // captures at the next Render phase.
        if (*done || Time::frameCount() < frame) return;
        *done = true;
        Capture(path, width, height);
    });
}

bool Screenshot::ParseRequest(const std::string& request, std::string& path, int& frame) {
    const auto at = request.rfind('@');
    if (at == std::string::npos) {
        path = request;
        frame = 1;
        return !path.empty();
    }
    const std::string number = request.substr(at + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || value <= 0) return false;
    path = request.substr(0, at);
    frame = value;
    return !path.empty();
}

}  // namespace platform
