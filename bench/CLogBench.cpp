// A CLog.Log line: at most 50 ns with logging switched off, at most 5 us with a file sink on.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "framework/CLog.h"
#include "platform/Log.h"

namespace {

using framework::CLog;

void LogSwitchedOff(benchmark::State& state) {
    CLog::SetIsShowLog(false);
    int i = 0;
    for (auto _ : state) CLog::Log("enemy", ++i, "hit for", 12.5f);
    CLog::SetIsShowLog(true);
    state.counters["target_ns"] = 50;
}
BENCHMARK(LogSwitchedOff);

void LogToFile(benchmark::State& state) {
    char path[] = "/tmp/quellmoor-clog-bench-XXXXXX";
    const int fd = mkstemp(path);
    close(fd);
    platform::Log::SetConsole(false);
    platform::Log::SetFile(path);
    int i = 0;
    for (auto _ : state) CLog::Log("enemy", ++i, "hit for", 12.5f);
    platform::Log::CloseFile();
    platform::Log::SetConsole(true);
    std::remove(path);
    state.counters["target_ns"] = 5000;
}
BENCHMARK(LogToFile);

}  // namespace

BENCHMARK_MAIN();
