#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

// A command line that cannot be run: unknown option, missing or bad value.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool help = false;
    bool headless = false;
    std::int64_t frames = -1;  // until the game quits
    double frameStep = 1.0 / 60.0;
    std::string dataDir;
    std::string assetsDir;
    std::string logFile;
    std::string inputFile;
    std::string deviceFile;
    // --seed N: the engine's random source starts from N, so that a run with the same input replays.
    std::optional<std::uint32_t> seed;
    // --screenshot FILE[@FRAME]: the PNG of that frame (1 when none is given); empty for none.
    std::string screenshotFile;
    int screenshotFrame = 0;
};

// The options of the quellmoor executable. Values follow their option ("--frames 120") or an equals sign
// ("--frames=120").
class CommandLine {
public:
    // Throws CommandLineError.
    static Options Parse(int argc, const char* const* argv);
    static std::string Usage();
};

}  // namespace app
