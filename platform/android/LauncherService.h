#pragma once

#include <cstdint>
#include <string>

namespace platform::android {

class Device;

// The game collection's side of the phone: its home page and its launcher. The launcher stands for the
// player who picks a game: once the engine runs, and whenever the collection's home is shown again, it asks
// (after its delay) to start the game the settings name, with "showGame".
class LauncherService {
public:
    explicit LauncherService(Device& device);
    void Reset() { engineStarted_ = false; }
    void EngineStarted();

private:
    void AskToStart(const std::string& gameName);
    void ShowGame(std::int32_t engineType, const std::string& gameName);

    Device& device_;
    bool engineStarted_ = false;
};

}  // namespace platform::android
