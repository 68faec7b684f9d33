// A headless cold start of the quellmoor executable on the packaged content, from the process start to the
// frame in which the battle scene of the first level is built under the main screen. Prints the wall-clock
// time, the frame and the process's peak resident memory; the aim is at most 60 frames and 400 ms.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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
constexpr const char* kBattleBuilt = "战斗布置完成";
constexpr const char* kFrameMark = "，第";

// The frame named in the battle's set-up line, or -1 while it is not written.
int BattleBuiltFrame(const std::string& log) {
    const auto line = log.find(kBattleBuilt);
    if (line == std::string::npos) return -1;
    const auto end = log.find('\n', line);
    const auto mark = log.rfind(kFrameMark, end);
    if (mark == std::string::npos || mark < line) return -1;
    return std::stoi(log.substr(mark + std::string(kFrameMark).size()));
}

void ColdStartToMainScreen(benchmark::State& state) {
    int frames = -1;
    long peakKilobytes = 0;
    for (auto _ : state) {
        testing_support::TempFolder folder;
        const std::string log = folder / "engine.log";
        std::vector<std::string> args = {kExecutable, "--headless", "--frames",   "150",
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
        const auto limit = started + std::chrono::seconds(10);
        frames = -1;
        while (frames < 0 && std::chrono::steady_clock::now() < limit) {
            frames = BattleBuiltFrame(testing_support::ReadText(log));
            if (frames < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const auto elapsed = std::chrono::steady_clock::now() - started;
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
        if (frames < 0) {
            state.SkipWithError("the battle scene was not built");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    state.counters["frames"] = frames;
    state.counters["peak_RSS_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}

BENCHMARK(ColdStartToMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
