// Cipher throughput and the cost of saving the user preferences file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/EngineFolders.h"
#include "framework/GamePath.h"
#include "framework/UserDataPrefs.h"
#include "framework/XXTEAHelper.h"
#include "platform/Log.h"

namespace {

using framework::XXTEAHelper;

// The bytes are the same on every run, which keeps runs comparable. The first are 7, 138 and 13 (2
// * 131 + 7 = 269, cut to 8 bits); since 131 is odd, each stretch of 256 bytes holds every value
// once.
std::vector<std::uint8_t> Payload(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return bytes;
}

void BM_XXTEAEncrypt1MiB(benchmark::State& state) {
    const auto data = Payload(1 << 20);
    for (auto _ : state) benchmark::DoNotOptimize(XXTEAHelper::Encrypt(data, "kemRal"));
    // Throughput is counted in plain bytes here, while the decryption benchmark counts the sealed
    // bytes it is given.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_XXTEAEncrypt1MiB)->Unit(benchmark::kMillisecond);

void BM_XXTEADecrypt1MiB(benchmark::State& state) {
    // Sealed once, ahead of the loop and with the key Decrypt is given, so encryption is not part
    // of the figure.
    const auto sealed = XXTEAHelper::Encrypt(Payload(1 << 20), "kemRal");
    for (auto _ : state) benchmark::DoNotOptimize(XXTEAHelper::Decrypt(sealed, "kemRal"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(sealed.size()));
}
BENCHMARK(BM_XXTEADecrypt1MiB)->Unit(benchmark::kMillisecond);

// A store of 100 keys with all three slots filled, saved whole through the temporary file and the rename.
// Together with the three data managers a save should stay within 2 ms.
void BM_UserDataSave100Keys(benchmark::State& state) {
    // mkdtemp writes the unique name over the XXXXXX in place, so it needs a writable string and
    // not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "quellmoor-bench-XXXXXX").string();
    const std::string root = mkdtemp(pattern.data());
    platform::Log::SetConsole(false);
    framework::EngineFolders::Set({root + "/app/Data", root + "/persistent", root + "/streaming"});
    framework::GamePath::Reset();
    framework::UserDataPrefs::Reset();
    framework::UserDataPrefs::OnInit();
    // Each key is given a string, an int and a float: for i = 4 they are "value 31676", 124 and
    // 1.0.
    for (int i = 0; i < 100; ++i) {
        const std::string key = "GF_BenchKey" + std::to_string(i);
        framework::UserDataPrefs::SetString(key, "value " + std::to_string(i * 7919));
        framework::UserDataPrefs::SetInt(key, i * 31);
        framework::UserDataPrefs::SetFloat(key, static_cast<float>(i) * 0.25f);
    }
    // No key changes between iterations, so each save starts from the same 100 keys.
    for (auto _ : state) framework::UserDataPrefs::OnSave();
    // The size has to be read before the folder is removed, because file_size throws when the file
    // does not exist.
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(framework::UserDataPrefs::FilePath()));
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_UserDataSave100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
