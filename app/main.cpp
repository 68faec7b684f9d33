/*
 * Prepares the process in a fixed order (command line, log file, folders, simulated phone, random
 * seed, input script), then hands the run to GameLoop and returns its status. A failure that main
 * detects on the way returns before the loop exists: 2 for a bad command line, 1 for the others.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/android/Device.h"
#include "platform/android/MixedSoundPoolOutput.h"

namespace {

// The phone's default answers, then the file given on the command line over them.
bool LoadDevice(const std::string& deviceFile) {
    auto& device = platform::android::Device::Get();
    device.soundPool().SetOutput(std::make_unique<platform::android::MixedSoundPoolOutput>());
    const std::string defaults = platform::android::Device::FindDefaultFile();
    if (!defaults.empty()) device.Load(defaults);
    // A bad file has already been reported through the log.
    return deviceFile.empty() || device.Load(deviceFile);
}

}  // namespace

int main(int argc, char** argv) {
    platform::Application::UseInvariantCulture();
    app::Options options;
    try {
        options = app::CommandLine::Parse(argc, argv);
    } catch (const app::CommandLineError& e) {
        std::cerr << "quellmoor: " << e.what() << "\nTry 'quellmoor --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << app::CommandLine::Usage();
        return 0;
    }
    // Comes before LoadDevice, which reports a bad device file through the log; main prints
    // nothing of its own for that case.
    if (!options.logFile.empty() && !platform::Log::SetFile(options.logFile)) {
        std::cerr << "quellmoor: cannot open the log file '" << options.logFile << "'\n";
        return 1;
    }
    platform::Application::SetPersistentDataPath(options.dataDir);
    platform::Application::SetStreamingAssetsPath(options.assetsDir);
    if (!LoadDevice(options.deviceFile)) return 1;
    if (options.seed) platform::Random::InitState(*options.seed);
    std::optional<platform::InputScript> script;
    try {
        if (!options.inputFile.empty()) script = platform::InputScript::Load(options.inputFile);
    } catch (const platform::InputScriptError& e) {
        std::cerr << "quellmoor: " << e.what() << "\n";
        return 1;
    }
    // options is moved from here, so main has to read what it needs from it earlier. Without
    // --input the script is still empty, and the loop creates no scripted input.
    app::GameLoop loop(std::move(options), std::move(script));
    // Run calls this once it knows whether there is a window, which Startup asks the loop about.
    loop.SetStartup([&loop] { app::Startup::Run(loop); });
    return loop.Run();
}
