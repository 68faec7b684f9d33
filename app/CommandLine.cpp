/*
 * Turns the process's arguments into an Options value in one pass from left to right, or throws
 * CommandLineError with a message ready to print. Parse splits an argument into a name and an
 * optional inline value; the branch for that name fetches the value and passes numbers through a
 * strict converter. A check that needs two options waits until the pass is over. Plain file and
 * folder names are stored as given, without a look at the disk.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/Screenshot.h"

namespace app {
namespace {

// The whole text must be the number: from_chars skips no leading space or plus sign, and the end
// check turns away "12x". Negative counts are refused because -1 in Options::frames means no
// limit. 0 is valid and ends the run before its first frame.
std::int64_t Frames(const std::string& text) {
    std::int64_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw CommandLineError("--frames needs a whole number of frames, 0 or more, not '" + text + "'");
    return value;
}

double Seconds(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" as numbers, and NaN would pass the <= 0 test, so isfinite
    // has to refuse them. "1/60" fails too, since reading stops at the slash.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0)
        throw CommandLineError("--dt needs a number of seconds more than 0, not '" + text + "'");
    return value;
}

// The unsigned type sets the range: from_chars accepts no minus sign for it and reports 4294967296
// as out of range instead of wrapping to 0.
std::uint32_t Seed(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw CommandLineError("--seed needs a whole number from 0 to 4294967295, not '" + text + "'");
    return value;
}

void ScreenshotRequest(const std::string& text, Options& options) {
    if (!platform::Screenshot::ParseRequest(text, options.screenshotFile, options.screenshotFrame))
        throw CommandLineError("--screenshot needs FILE or FILE@FRAME with a frame number from 1, not '" +
                               text + "'");
}

// A screenshot of a frame the run never reaches would silently write nothing.
void CheckScreenshotFrame(const Options& options) {
    // Frames count from 1, so with --frames 10 frame 10 is still reached and frame 11 throws. A
    // negative count means no limit; GameLoop then runs until the requested frame is done.
    if (options.screenshotFile.empty() || options.frames < 0 || options.screenshotFrame <= options.frames)
        return;
    throw CommandLineError("--screenshot asks for frame " + std::to_string(options.screenshotFrame) +
                           ", after the last of --frames " + std::to_string(options.frames));
}

}  // namespace

Options CommandLine::Parse(int argc, const char* const* argv) {
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first equals sign only: "--log=a=b" gives the name "--log" and the value
        // "a=b". An argument without the two dashes stays whole, so the error message shows it as
        // typed.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Moves i past the next argument when there is no inline value, so a branch must call this
        // only once. A leading dash does not stop it: "--frames -5" reaches Frames and gets its
        // message.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw CommandLineError(name + " needs a value");
            return args[++i];
        };
        auto flag = [&](bool& target) {
            if (inlineValue) throw CommandLineError(name + " takes no value");
            target = true;
        };
        if (name == "--help" || name == "-h")
            flag(options.help);
        else if (name == "--headless")
            flag(options.headless);
        else if (name == "--frames")
            options.frames = Frames(value());
        else if (name == "--dt")
            options.frameStep = Seconds(value());
        else if (name == "--data-dir")
            options.dataDir = value();
        else if (name == "--assets")
            options.assetsDir = value();
        else if (name == "--log")
            options.logFile = value();
        else if (name == "--input")
            options.inputFile = value();
        else if (name == "--device")
            options.deviceFile = value();
        else if (name == "--seed")
            options.seed = Seed(value());
        else if (name == "--screenshot")
            ScreenshotRequest(value(), options);
        else if (name.starts_with("-"))
            throw CommandLineError("unknown option '" + name + "'");
        else
            throw CommandLineError("unexpected argument '" + name + "'");
    }
    // Must follow the loop, as --frames may stand after --screenshot.
    CheckScreenshotFrame(options);
    return options;
}

// Written by hand: a new branch in Parse or a changed default in Options needs its line here too.
std::string CommandLine::Usage() {
    return "Usage: quellmoor [options]\n"
           "  --headless       run without a window, with a fixed frame step: paced at real time, or as "
           "fast\n"
           "                   as the machine allows with --frames, --input or --screenshot\n"
           "  --frames N       quit after N frames (N >= 0)\n"
           "  --dt SECONDS     the frame step of a headless run (default 1/60)\n"
           "  --data-dir DIR   the persistent data folder (default $XDG_DATA_HOME/quellmoor,\n"
           "                   else ~/.local/share/quellmoor)\n"
           "  --assets DIR     the streaming-assets folder (default StreamingAssets next to the executable)\n"
           "  --log FILE       also write the engine log to FILE\n"
           "  --input FILE     play the scripted touches and keys in FILE\n"
           "  --device FILE    the simulated phone's answers, over content/device/default.json\n"
           "  --seed N         start the random source from N (0-4294967295), so that a run replays\n"
           "  --screenshot FILE[@FRAME]\n"
           "                   write frame FRAME (default 1) as a PNG, drawn by the software renderer at\n"
           "                   720x1280; without --frames the run ends after that frame\n"
           "  --help           show this help\n"
           "Without a display the game runs headless. Ctrl+C (SIGINT) or SIGTERM ends any run. Exit status:\n"
           "0 when the game ends, 1 when it cannot start (log file, input script, device file), 2 for a bad\n"
           "command line, 3 when a headless run cannot boot the game (the cause is in the log).\n";
}

}  // namespace app
