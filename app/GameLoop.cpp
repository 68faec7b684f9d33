#include "app/GameLoop.h"

#include <chrono>
#include <csignal>
#include <iomanip>
#include <sstream>
#include <thread>

#include "app/AlsaMessages.h"
#include "platform/Application.h"
#include "platform/FrameRenderer.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/PlayerPrefs.h"
#include "platform/Screen.h"
#include "platform/ScriptedInput.h"
#include "platform/Time.h"
#include "platform/Window.h"
#include "platform/WindowInput.h"
#include "platform/World.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/EngineUIInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screenshot.h"

namespace app {
namespace {

constexpr int kDefaultFrameRate = 60;
// A frame-stepped run waits for the work in flight (asset loads, file reads) before each frame, so that it
// finishes in the same frame on every run; work that hangs holds each frame up no longer than this.
constexpr double kIdleWaitSeconds = 1.0;

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

std::string Describe(const Options& options, bool windowed) {
    std::ostringstream line;
    line << "Quellmoor " << platform::Application::version() << ": ";
    if (windowed)
        line << "in a window";
    else
        line << "headless, frame step " << options.frameStep << " s";
    line << "; persistent data '" << platform::Application::persistentDataPath() << "'; streaming assets '"
         << platform::Application::streamingAssetsPath() << "'";
    return line.str();
}

std::string StoppedLine(std::int64_t frames, double seconds) {
    std::ostringstream line;
    line << "Stopped after " << frames << (frames == 1 ? " frame (" : " frames (") << std::fixed
         << std::setprecision(3) << seconds << " s).";
    return line.str();
}

}  // namespace

GameLoop::GameLoop(Options options, std::optional<platform::InputScript> script)
    : options_(std::move(options)), script_(std::move(script)) {}

int GameLoop::Run() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    std::unique_ptr<platform::Window> window;
    if (!options_.headless) {
        std::string error;
        window = platform::Window::Open("Quellmoor", error);
        if (!window) platform::Log::Warning("No display (" + error + "): running headless.");
    }
    platform::Input::Attach(platform::World::Get());
    platform::EventSystem::SetDefaultInput(std::make_shared<platform::EngineUIInput>());
    std::unique_ptr<platform::WindowInput> windowInput;
    if (window) {
        windowInput = std::make_unique<platform::WindowInput>(*window);
        OpenAudio();
    }
    DrawFrames(window.get());
    std::unique_ptr<platform::ScriptedInput> scripted;
    if (script_) scripted = std::make_unique<platform::ScriptedInput>(std::move(*script_));

    windowed_ = window != nullptr;
    platform::Log::Info(Describe(options_, windowed_));
    if (startup_) startup_();
    const std::int64_t frames = window ? RunWindowed(*window) : RunHeadless();
    scripted.reset();
    windowInput.reset();
    Shutdown(frames);
    platform::FrameRenderer::SetTarget(nullptr, 0, 0);
    if (window) platform::TextureCache::Release(window->renderer());
    return status_;
}

void GameLoop::EndWith(int status) {
    status_ = status;
    platform::Application::Quit();
}

// The frame's render step draws the world's cameras, the UI and the GUI into the window; a headless run
// draws only the frame a screenshot asks for, through the software renderer.
void GameLoop::DrawFrames(platform::Window* window) {
    if (window)
        platform::FrameRenderer::SetTarget(window->renderer(), platform::Screen::width(),
                                           platform::Screen::height());
    platform::FrameRenderer::Attach(platform::World::Get());
    if (!options_.screenshotFile.empty())
        platform::Screenshot::CaptureAtFrame(platform::World::Get(), options_.screenshotFile,
                                             options_.screenshotFrame);
}

// A window run is heard; without a sound card the mixer stays the silent device and keeps the same time.
void GameLoop::OpenAudio() {
    AlsaMessages::Silence();
    std::string error;
    if (!platform::AudioMixer::Get().OpenDevice(error))
        platform::Log::Warning("No sound (" + error + "): sounds play silently.");
}

bool GameLoop::Running(std::int64_t framesDone) const {
    if (stopRequested) platform::Application::Quit();
    if (platform::World::Get().quitRequested()) return false;
    if (options_.frames >= 0) return framesDone < options_.frames;
    // A screenshot without a frame count ends the run once it is taken.
    return options_.screenshotFile.empty() || framesDone < options_.screenshotFrame;
}

// Nothing but the game or a signal ends such a run: stepping it as fast as the machine allows would only
// keep a core busy and race the game's clock ahead of the world's.
bool GameLoop::PacedHeadless() const {
    return options_.frames < 0 && !script_ && options_.screenshotFile.empty();
}

// A frame that would find nothing new waits for the work other threads are doing for the game (file reads,
// package loads), at most one frame step of wall time: a headless run takes the same frames whatever the
// machine, and is never slower than real time. A paced run starts each frame one frame step after the last.
std::int64_t GameLoop::RunHeadless() {
    using Clock = std::chrono::steady_clock;
    const bool paced = PacedHeadless();
    if (paced)
        platform::Log::Info(
            "Running headless at real time until the game quits: press Ctrl+C to stop, or give "
            "--frames N.");
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.frameStep));
    auto next = Clock::now();
    std::int64_t done = 0;
    for (; Running(done); ++done) {
        if (paced)
            std::this_thread::sleep_until(next);
        else
            platform::MainThread::WaitForIdle(kIdleWaitSeconds);
        platform::World::Get().Step(options_.frameStep);
        next += step;
        if (next < Clock::now()) next = Clock::now();  // behind: no burst of frames to catch up
    }
    return done;
}

std::int64_t GameLoop::RunWindowed(platform::Window& window) {
    using Clock = std::chrono::steady_clock;
    auto period = [] {
        const int rate = platform::Application::targetFrameRate();
        return std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kDefaultFrameRate));
    };
    double delta = period().count();
    auto last = Clock::now();
    auto next = last;
    std::int64_t done = 0;
    for (; Running(done); ++done) {
        window.Clear();
        platform::World::Get().Step(delta);
        window.Present();
        next += std::chrono::duration_cast<Clock::duration>(period());
        if (next > Clock::now())
            std::this_thread::sleep_until(next);
        else
            next = Clock::now();  // behind: no burst of frames to catch up
        const auto now = Clock::now();
        delta = std::chrono::duration<double>(now - last).count();
        last = now;
    }
    return done;
}

void GameLoop::Shutdown(std::int64_t framesDone) {
    platform::Application::Quit();
    platform::Log::Info(StoppedLine(framesDone, platform::Time::unscaledTimeAsDouble()));
    if (teardown_) teardown_();
    platform::World::Reset();
    platform::AudioMixer::Get().CloseDevice();
    platform::PlayerPrefs::Save();
    platform::Log::CloseFile();
}

}  // namespace app
