// A headless cold start of the quellmoor executable on the packaged content, from the process start to the
// frame that activates the game's scene "MineGameMain". Prints the wall-clock time and the frame (the boot
// scene logs the frame it leaves in); the aim is at most 40 frames and 300 ms.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

const std::string kExecutable = std::string(QUELLMOOR_BINARY_DIR) + "/app/quellmoor";
constexpr const char* kLeftBoot = "离开GameFrameworkLoad场景，第";

// The frame named in the boot scene's last line, or -1 while it is not written.
int LeftBootFrame(const std::string& log) {
    const auto at = log.find(kLeftBoot);
    if (at == std::string::npos) return -1;
    return std::stoi(log.substr(at + std::string(kLeftBoot).size()));
}

void ColdStartToGameScene(benchmark::State& state) {
    int frames = -1;
    for (auto _ : state) {
        testing_support::TempFolder folder;
        const std::string log = folder / "engine.log";
        std::vector<std::string> args = {kExecutable, "--headless", "--frames",   "120",
                                         "--log",     log,          "--data-dir", folder / "data"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const auto started = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, kExecutable.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start quellmoor");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The log is written line by line; the line appears as the frame that activates the scene runs.
        const auto limit = started + std::chrono::seconds(10);
        frames = -1;
        while (frames < 0 && std::chrono::steady_clock::now() < limit) {
            frames = LeftBootFrame(testing_support::ReadText(log));
            if (frames < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const auto elapsed = std::chrono::steady_clock::now() - started;
        int status = 0;
        waitpid(child, &status, 0);
        if (frames < 0) {
            state.SkipWithError("the game scene was not reached");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    state.counters["frames"] = frames;
}

BENCHMARK(ColdStartToGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
