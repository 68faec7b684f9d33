// A full packer run over content/, and a run with nothing changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "framework/GameConst.h"
#include "platform/Log.h"
#include "tools/packer/Packer.h"
#include "tools/packer/XXTEACipher.h"

namespace {

namespace fs = std::filesystem;

// The options keep only a pointer to the cipher, so the cipher must outlive the Pack call; both
// benchmarks hold it in a local declared before their loop.
packer::PackerOptions Options(const fs::path& out, const packer::Cipher& cipher, bool force) {
    packer::PackerOptions options;
    options.content = fs::path(QUELLMOOR_SOURCE_DIR) / "content";
    options.out = out;
    options.force = force;
    options.cipher = &cipher;
    return options;
}

void BM_PackerFullRun(benchmark::State& state) {
    platform::Log::SetConsole(false);
    const packer::XXTEACipher cipher(framework::GameConst::Current().VexoKey);
    const fs::path out = fs::temp_directory_path() / "quellmoor-packer-bench-full";
    for (auto _ : state) {
        // Each run starts without an output folder, and the time taken to delete the previous one
        // stays off the clock.
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        benchmark::DoNotOptimize(packer::Pack(Options(out, cipher, true)));
    }
    state.counters["limit_ms"] = 10000;
    fs::remove_all(out);
}
BENCHMARK(BM_PackerFullRun)->Unit(benchmark::kMillisecond);

void BM_PackerNothingChanged(benchmark::State& state) {
    platform::Log::SetConsole(false);
    const packer::XXTEACipher cipher(framework::GameConst::Current().VexoKey);
    const fs::path out = fs::temp_directory_path() / "quellmoor-packer-bench-again";
    // This untimed run brings the output up to date, so the timed runs over the same folder, also
    // without force, find nothing to do.
    packer::Pack(Options(out, cipher, false));
    std::size_t built = 0;
    for (auto _ : state) built += packer::Pack(Options(out, cipher, false)).built.size();
    // The sum over all iterations, not an average: it stays 0 only if not one of the timed runs
    // built a package.
    state.counters["rebuilt"] = static_cast<double>(built);
    state.counters["limit_ms"] = 1000;
    fs::remove_all(out);
}
BENCHMARK(BM_PackerNothingChanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
