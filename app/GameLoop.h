#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "platform/InputScript.h"

namespace platform {
class Window;
}

namespace app {

// Runs the frames: in a window at the target frame rate with real time, or headless with a fixed step,
// until the game quits, the frame count is reached or the process is asked to stop (SIGINT, SIGTERM).
// A headless run that only the game or a signal can end is paced at real time.
// Then the quit callbacks run, every object is destroyed and the preferences are saved.
class GameLoop {
public:
    GameLoop(Options options, std::optional<platform::InputScript> script);

    // Runs once, before the first frame: the boot sequence plugs in here.
    void SetStartup(std::function<void()> startup) { startup_ = std::move(startup); }
    // Runs once, after the last frame and before the world goes: the modules the boot brought up stop here,
    // while everything they reach still exists.
    void SetTeardown(std::function<void()> teardown) { teardown_ = std::move(teardown); }
    // The exit status of the run: 0 unless EndWith said otherwise.
    int Run();

    // Whether the run has a window (known once Run has begun).
    bool windowed() const { return windowed_; }
    // Ends the run after the current frame with the exit status.
    void EndWith(int status);

private:
    void OpenAudio();
    void DrawFrames(platform::Window* window);
    bool PacedHeadless() const;
    std::int64_t RunHeadless();
    std::int64_t RunWindowed(platform::Window& window);
    bool Running(std::int64_t framesDone) const;
    void Shutdown(std::int64_t framesDone);

    Options options_;
    std::optional<platform::InputScript> script_;
    std::function<void()> startup_;
    std::function<void()> teardown_;
    bool windowed_ = false;
    int status_ = 0;
};

}  // namespace app
