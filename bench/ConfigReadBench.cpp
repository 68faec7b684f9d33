// Reading the configuration tables: every table of the packed "data/config", and one large table through the
// reader against a plain parse of the same text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ConfigRead.h"
#include "framework/FileManager.h"
#include "platform/Log.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/Resources.h"
#include "resources/PatchManifest.h"
#include "resources/ResourcesInfo.h"
#include "tests/resources/PackedConfigRows.h"

namespace benchconfig {

// Measures configuration reading in two ways: full passes over packed tables, and one generated
// table read through ConfigRead against a bare JSON parse. The row structs give the reader the
// shape of each table. ConfigRead works from static state, so each benchmark that uses it sets
// configRes and IsUserEngineJson before its first read and clears configRes afterwards. The
// generated table lives in one shared fixture, so the reader and the plain parse work on identical
// text.
struct LangRow : framework::BaseConfig {
    std::string id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th;
    QUELLMOOR_FIELDS(LangRow, id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th)
};
// Unlike LangRow, each language column holds a list of strings.
struct ImageRow : framework::BaseConfig {
    std::string id;
    std::vector<std::string> zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th;
    QUELLMOOR_FIELDS(ImageRow, id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th)
};
struct VideoRow : framework::BaseConfig {
    int id = 0, VideFlag = 0, showType = 0, AudioId = 0;
    std::string ReportLable, videoParam1, videoParam2;
    QUELLMOOR_FIELDS(VideoRow, id, VideFlag, showType, AudioId, ReportLable, videoParam1, videoParam2)
};
// The field names match the keys that LargeTable writes, so a key renamed in one place must be
// renamed in the other.
struct LevelRow : framework::BaseConfig {
    int id = 0, enemies = 0, reward = 0;
    std::string name;
    std::vector<int> waves;
    double speed = 0;
    QUELLMOOR_FIELDS(LevelRow, id, enemies, reward, name, waves, speed)
};

}  // namespace benchconfig

namespace {

using framework::ConfigRead;

const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

// The packed configuration package's file, found through the packed file list.
std::string ConfigPackageFile() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kStreaming + "/Android")) {
        if (entry.path().filename() != "ABFiles.txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Release builds encipher the list.
        const resources::PatchManifest manifest =
            list.starts_with("1|")
                ? resources::PatchManifest(list)
                : resources::PatchManifest(framework::FileManager::Instance().DecryptString(
                      std::vector<std::uint8_t>(list.begin(), list.end())));
        resources::PatchElement element;
        // A list without this entry is passed over and the walk goes on. The file name found is
        // relative to the folder of the list that names it.
        if (manifest.TryGetValue("data/config.engine3d", element))
            return (entry.path().parent_path() / element.ObfuscatorName).string();
    }
    return "";
}

void BM_ReadEveryConfigTable(benchmark::State& state) {
    platform::Log::SetConsole(false);
    platform::Log::MarkMainThread();
    const auto file = ConfigPackageFile();
    if (file.empty()) {
        state.SkipWithError("no packed content: build the streaming_assets target first");
        // SkipWithError does not leave the function, so without this return the code below would
        // go on with an empty path.
        return;
    }
    ConfigRead::IsUserEngineJson = true;
    std::size_t rows = 0;
    for (auto _ : state) {
        // Loading and unloading sit inside the timed loop, so each iteration pays for opening the
        // package as well as for reading its tables.
        auto info = std::make_shared<resources::ResourcesInfo>();
        info->SetAssetPackage(platform::AssetPackage::LoadFromFile(file, 32));
        ConfigRead::configRes = info;
        // Assigned, not added up, so the counter shows the rows of one pass however many
        // iterations run.
        rows = ConfigRead::ReadConfigList<benchconfig::LangRow>("LanguageConfig")->size() +
               ConfigRead::ReadConfigList<benchconfig::ImageRow>("MLanguageImageConfig")->size() +
               ConfigRead::ReadConfigList<benchconfig::VideoRow>("VideoBtnConfig")->size() +
               ConfigRead::ReadConfigList<resources_testing::AudioRow>("AudioConfig")->size() +
               ConfigRead::ReadConfigList<resources_testing::EffectRow>("EffectConfig")->size();
        info->MyAssetPackage()->Unload(true);
        ConfigRead::configRes.reset();
        platform::Resources::UnloadUnusedAssets();
    }
    state.counters["rows"] = static_cast<double>(rows);
    // Only reported beside the result; nothing here compares the time with it.
    state.counters["limit_ms"] = 5;
}
BENCHMARK(BM_ReadEveryConfigTable)->Unit(benchmark::kMillisecond);

// Builds a JSON array behind a UTF-8 byte order mark. The size is tested before each row, so the
// text ends slightly above 1,048,576 bytes. Row 18, for example, gets enemies 1 (18 % 17), reward
// 234 (18 * 13) and the name "Level 18".
std::string LargeTable() {
    std::string text = "\xEF\xBB\xBF[";
    for (int id = 0; text.size() < (1u << 20); ++id) {
        if (id) text += ",\n";
        text += R"({"id": )" + std::to_string(id) + R"(, "enemies": )" + std::to_string(id % 17) +
                R"(, "reward": )" + std::to_string(id * 13) + R"(, "name": "Level )" + std::to_string(id) +
                R"(", "waves": [1, 2, 3, 5, 8], "speed": 1.25})";
    }
    return text + "]";
}

struct LargeTableFixture {
    LargeTableFixture() {
        platform::Log::SetConsole(false);
        platform::Log::MarkMainThread();
        text = LargeTable();
        platform::PackageWriter writer("bench/config.engine3d");
        // The asset carries the row type's name; readConfig is later called with that type and no
        // table name.
        writer.AddAsset("LevelRow", platform::AssetType::TextAsset, "LevelRow.json", text);
        std::string error;
        const auto bytes = writer.Build(error);
        path = (std::filesystem::temp_directory_path() / "quellmoor-config-bench.engine3d").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadFromFile opens it.
        std::ofstream(path, std::ios::binary) << *bytes;
        info = std::make_shared<resources::ResourcesInfo>();
        info->SetAssetPackage(platform::AssetPackage::LoadFromFile(path));
    }
    ~LargeTableFixture() { std::filesystem::remove(path); }
    std::string text;
    std::string path;
    std::shared_ptr<resources::ResourcesInfo> info;
};

// Built on the first call and kept until the program exits, when the destructor removes the file.
// Both callers fetch it before their loops, which keeps the setup out of the timings.
LargeTableFixture& Large() {
    static LargeTableFixture fixture;
    return fixture;
}

// The reader's cost on a 1 MB table: skipping to the array, parsing, and filling the records. Its limit is
// twice the plain parse below.
void BM_ConfigRead1MB(benchmark::State& state) {
    auto& large = Large();
    ConfigRead::configRes = large.info;
    ConfigRead::IsUserEngineJson = false;
    for (auto _ : state) benchmark::DoNotOptimize(ConfigRead::readConfig<benchconfig::LevelRow>());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large.text.size()));
    // Drops only the static reference; the fixture still holds the package for the next run of
    // this function.
    ConfigRead::configRes.reset();
}
BENCHMARK(BM_ConfigRead1MB)->Unit(benchmark::kMillisecond);

void BM_PlainParse1MB(benchmark::State& state) {
    const auto& text = Large().text;
    // The parser skips the leading byte order mark itself, so the text needs no trimming.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainParse1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
