#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace bench_support {

// One headless cold start of the quellmoor executable, timed from the spawn until its log names the frame a
// benchmark waits for.
struct ColdStart {
    bool started = false;
    int frame = -1;  // -1: the frame was not reached within the time limit
    double seconds = 0.0;
    long peakKilobytes = 0;
};

// Reads the frame a benchmark waits for from the log written so far, or -1 while it is not there.
using FrameInLog = std::function<int(const std::string& log)>;

inline ColdStart RunColdStart(int frames, const FrameInLog& frameInLog) {
    const std::string executable = std::string(QUELLMOOR_BINARY_DIR) + "/app/quellmoor";
    testing_support::TempFolder folder;
    const std::string log = folder / "engine.log";
    std::vector<std::string> args = {executable, "--headless", "--frames",   std::to_string(frames),
                                     "--log",    log,          "--data-dir", folder / "data"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ColdStart result;
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    result.started = posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!result.started) return result;
    // The log is written line by line, as the frames run.
    const auto limit = started + std::chrono::seconds(10);
    while (result.frame < 0 && std::chrono::steady_clock::now() < limit) {
        result.frame = frameInLog(testing_support::ReadText(log));
        if (result.frame < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peakKilobytes = usage.ru_maxrss;
    return result;
}

}  // namespace bench_support
