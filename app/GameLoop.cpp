#include "app/GameLoop.h"

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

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
    const int frames = window ? RunWindowed(*window) : RunHeadless();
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
    std::string error;
    if (!platform::AudioMixer::Get().OpenDevice(error))
        platform::Log::Warning("No sound (" + error + "): sounds play silently.");
}

bool GameLoop::Running(int framesDone) const {
    if (stopRequested) platform::Application::Quit();
    if (platform::World::Get().quitRequested()) return false;
    if (options_.frames >= 0) return framesDone < options_.frames;
    // A screenshot without a frame count ends the run once it is taken.
    return options_.screenshotFile.empty() || framesDone < options_.screenshotFrame;
}

// A frame that would find nothing new waits for the work other threads are doing for the game (file reads,
// package loads), at most one frame step of wall time: a headless run takes the same frames whatever the
// machine, and is never slower than real time.
int GameLoop::RunHeadless() {
    int done = 0;
    for (; Running(done); ++done) {
        platform::MainThread::WaitForPosted(options_.frameStep);
        platform::World::Get().Step(options_.frameStep);
    }
    return done;
}

int GameLoop::RunWindowed(platform::Window& window) {
    using Clock = std::chrono::steady_clock;
    auto period = [] {
        const int rate = platform::Application::targetFrameRate();
        return std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kDefaultFrameRate));
    };
    double delta = period().count();
    auto last = Clock::now();
    auto next = last;
    int done = 0;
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

void GameLoop::Shutdown(int framesDone) {
    platform::Application::Quit();
    std::ostringstream line;
    line << "Stopped after " << framesDone << " frames (" << platform::Time::unscaledTimeAsDouble() << " s).";
    platform::Log::Info(line.str());
    platform::World::Reset();
    platform::AudioMixer::Get().CloseDevice();
    platform::PlayerPrefs::Save();
    platform::Log::CloseFile();
}

}  // namespace app
