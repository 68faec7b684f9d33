/*
 * Works out the application's folders and keeps its process-wide settings in one shared state. A
 * folder getter returns its override when one is set and otherwise computes the default anew on
 * each call, from the environment or the executable's place. Nothing here creates the folders or
 * locks the state.
 */
#include "platform/Application.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <locale>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/World.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
    std::string persistentOverride;
    std::string streamingOverride;
    std::string dataOverride;
    int targetFrameRate = -1;
    std::string version = "1.0";
};

// Built on first use, so other static initialisers can already call the setters.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Purely textual after the current folder is prepended, so symbolic links stay unresolved:
// "/data/app/../save/" becomes "/data/save". The size test in the loop keeps the root "/" from
// being emptied.
std::string Normalised(const fs::path& path) {
    std::string text = fs::absolute(path).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// An empty HOME counts as unset; the user database comes next, and /tmp is the last resort.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/tmp";
}

std::string ExecutableFolder() {
    std::error_code code;
    // The overload with an error code does not throw; on failure the current folder stands in for
    // the executable's.
    const fs::path exe = fs::read_symlink("/proc/self/exe", code);
    return code ? Normalised(fs::current_path()) : Normalised(exe.parent_path());
}

}  // namespace

std::string Application::persistentDataPath() {
    const auto& s = State();
    if (!s.persistentOverride.empty()) return s.persistentOverride;
    // Relative XDG paths are invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return Normalised(fs::path(xdg) / "quellmoor");
    // Reached when XDG_DATA_HOME is unset, empty or relative.
    return Normalised(fs::path(HomeFolder()) / ".local/share/quellmoor");
}

std::string Application::streamingAssetsPath() {
    const auto& s = State();
    // The default follows a data override: with "/srv/game" it is "/srv/game/StreamingAssets".
    return s.streamingOverride.empty() ? dataPath() + "/StreamingAssets" : s.streamingOverride;
}

std::string Application::dataPath() {
    const auto& s = State();
    return s.dataOverride.empty() ? ExecutableFolder() : s.dataOverride;
}

void Application::SetPersistentDataPath(const std::string& path) {
    // Normalising now pins a relative path to the present current folder, so a later change of
    // folder does not move it. The empty string is kept as it is because it marks "no override".
    State().persistentOverride = path.empty() ? "" : Normalised(path);
}

void Application::SetStreamingAssetsPath(const std::string& path) {
    State().streamingOverride = path.empty() ? "" : Normalised(path);
}

void Application::SetDataPath(const std::string& path) {
    State().dataOverride = path.empty() ? "" : Normalised(path);
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

const std::string& Application::version() {
    return State().version;
}

void Application::Quit() {
    World::Get().Quit();
}

const std::string& Application::currentCulture() {
    static const std::string culture = "en-US";
    return culture;
}

void Application::UseInvariantCulture() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    // A stream keeps the locale it was made with, so the standard streams, which exist already,
    // have to be switched one by one.
    for (std::ios_base* stream :
         {static_cast<std::ios_base*>(&std::cout), static_cast<std::ios_base*>(&std::cerr),
          static_cast<std::ios_base*>(&std::clog)})
        stream->imbue(std::locale::classic());
}

}  // namespace platform
