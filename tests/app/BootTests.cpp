// The quellmoor executable booting headless on the packaged content, as its log file tells it.
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/LogEntries.h"
#include "tests/app/QuellmoorProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using app_tests::Count;
using app_tests::Entries;
using app_tests::InOrder;
using app_tests::RunQuellmoor;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

// A normal run ends with 0, so this code tells a failed start from one that merely ran out of
// frames.
constexpr int kBootFailed = 3;

// The frame a boot progress entry names: "...[<module>]<middle>，第<frame>帧".
int FrameOf(const std::vector<std::string>& entries, const std::string& prefix) {
    // Takes the first entry that holds the prefix and a frame number after it; entries with the
    // prefix alone are passed over. std::stoi stops at the first character that is no digit, so a
    // rest of "12帧" gives 12.
    for (const auto& e : entries) {
        const auto at = e.find(prefix);
        if (at == e.npos) continue;
        const auto number = e.find("，第", at);
        if (number != e.npos) return std::stoi(e.substr(number + std::string("，第").size()));
    }
    // With both entries of a comparison missing, the test compares -1 with -1 + 1 and fails, so a
    // lost log line does not pass as a match.
    return -1;
}

// GoogleTest builds a new fixture for each test, so each one gets its own folder for the log and
// the save.
class Boot : public ::testing::Test {
protected:
    std::string Log() const { return folder / "engine.log"; }
    app_tests::Result Run(std::vector<std::string> args) {
        // The shared switches are added after the test's own arguments; args is a copy, so the
        // caller's list stays as it was.
        args.insert(args.end(), {"--headless", "--log", Log(), "--data-dir", folder / "data"});
        return RunQuellmoor(args);
    }

    TempFolder folder;
};

TEST_F(Boot, ColdStartWaitsForTheGameThenInitialisesTheModulesOneAFrameAndLoadsTheGameScene) {
    const auto result = Run({"--frames", "300"});
    // After a bad exit the checks on the log would only add noise, so the test stops here and
    // shows the output.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto log = Entries(Log());
    EXPECT_TRUE(
        InOrder(log, {"[Log] InitAppInfo", "[Log] 初始化GameFrameWorkMono", "[Log] App打包版本：2211241825",
                      "[Log] 进入到GameFrameworkLoad场景", "[Log] 平台层通知启动游戏===Quellmoor",
                      "[Log] 开始初始化模块[VersionMondule]", "[Log] 初始化VersionMondule完成",
                      "[Log] 模块[VersionMondule]初始化完成", "[Log] 开始初始化模块[AssetbundleModule]",
                      "[Log] 模块[AssetbundleModule]初始化完成", "[Log] 开始初始化模块[ResourcesModule]",
                      "[Log] 模块[ResourcesModule]初始化完成", "[Log] 模块Initialize完成",
                      "[Log] 离开GameFrameworkLoad场景", "[Log] 当前场景 MineGameMain",
                      "[Log] Stopped after 300 frames"}));
    EXPECT_EQ(Count(log, "[Error]"), 0);
    // The first entry waits for the phone's launcher (0.1 s), then each module starts the frame after the
    // one before called back.
    EXPECT_GE(FrameOf(log, "开始初始化模块[VersionMondule]"), 6);
    // If the version module finishes in frame 8, the next one has to start in frame 9, neither in
    // the same frame nor later.
    EXPECT_EQ(FrameOf(log, "开始初始化模块[AssetbundleModule]"),
              FrameOf(log, "模块[VersionMondule]初始化完成") + 1);
    EXPECT_EQ(FrameOf(log, "开始初始化模块[ResourcesModule]"),
              FrameOf(log, "模块[AssetbundleModule]初始化完成") + 1);
    EXPECT_EQ(Count(log, "创建模块===VersionMondule"), 1);
    // Nothing arms the data server's client: the game saves locally only.
    EXPECT_EQ(Count(log, "NetHttp:"), 0);
}

TEST_F(Boot, ScriptedFocusAndPauseMoveThePauseAsTheHighestSourceAllows) {
    // The focus loss at 0.5 pauses the game and the one at 0.6 changes nothing. At 0.7 the pause
    // passes to the higher source AppPause, so the focus returning at 0.8 leaves the game paused
    // until 0.9 ends the pause.
    WriteText(
        folder / "input.txt",
        "at 0.5 focus false\nat 0.6 focus false\nat 0.7 pause true\nat 0.8 focus true\nat 0.9 pause false\n");
    // The game's own log stays on with the debug phone, also once the game has started.
    const auto result = Run({"--frames", "70", "--input", folder / "input.txt", "--device",
                             std::string(QUELLMOOR_SOURCE_DIR) + "/content/device/debug.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto log = Entries(Log());
    EXPECT_TRUE(
        InOrder(log, {"ApplicationFocus=False", "GamePause：后台", "GamePause：游戏暂停  来源[AppFocus]",
                      "ApplicationFocus=False", "ApplicationPause=True",
                      "GamePause：暂停切换成更高优先级  来源[AppPause]", "ApplicationFocus=True",
                      "GamePause：前台", "ApplicationPause=False", "GamePause：游戏继续  来源[AppPause]"}));
    // Focus is lost twice in the script, but only the first loss may count as going to the
    // background.
    EXPECT_EQ(Count(log, "GamePause：后台"), 1);
    EXPECT_EQ(Count(log, "GamePause：游戏暂停"), 1);
    EXPECT_EQ(Count(log, "GamePause：游戏继续"), 1) << "focus cannot lift the background pause";
}

TEST_F(Boot, GameNameThatIsNoPlainFolderNameStartsNothing) {
    // The name would lead out of the game's own folder, which is what the check on the name has to
    // catch.
    WriteText(folder / "phone.json", R"({"launcher": {"gameName": "../Elsewhere"}})");
    const auto result = Run({"--frames", "30", "--device", folder / "phone.json"});
    // A refused name is not a failed start: the run goes on through its 30 frames and ends
    // normally.
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const auto log = Entries(Log());
    EXPECT_EQ(Count(log, "平台层通知启动的游戏名不合法，已拒绝"), 1);
    EXPECT_EQ(Count(log, "创建模块==="), 0);
}

// A packaged start file missing or damaged, or a start module that never completes.
struct Fault {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Gets the test's own copy of the assets and may change or delete files in it.
    std::function<void(const std::filesystem::path& assets)> spoil;
    // The beginning of the cause as logged after the failure prefix; the details that follow it
    // are left out.
    const char* error;
};

// GoogleTest finds this function by the argument's type and prints the name instead of the bytes
// of the struct.
void PrintTo(const Fault& f, std::ostream* out) {
    *out << f.name;
}

std::filesystem::path FileList(const std::filesystem::path& assets) {
    // The list lies somewhere below the Android folder, so the whole tree is searched and the
    // first match taken. An empty path means that there is none.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Android"))
        if (entry.path().filename() == "ABFiles.txt") return entry.path();
    return {};
}

// The file of a package, by the file list's line "name|file|...".
std::filesystem::path PackageFile(const std::filesystem::path& assets, const std::string& package) {
    const auto list = FileList(assets);
    std::istringstream lines(ReadText(list.string()));
    // The bar belongs to the prefix, so looking for Quellmoor does not match a package whose name
    // only begins that way.
    const std::string prefix = package + "|";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        // From a line "hero|a1.ab|7" this cuts out a1.ab. If no second bar follows, substr takes
        // the rest of the line. The file is looked for beside the list itself.
        const auto end = line.find('|', prefix.size());
        return list.parent_path() / line.substr(prefix.size(), end - prefix.size());
    }
    // Marks the test as failed without leaving the function, which still has to return a path.
    ADD_FAILURE() << "no package " << package << " in " << list;
    return {};
}

// Runs the one test below once for each Fault, with the folder and the Run helper of Boot.
class BootFaults : public Boot, public ::testing::WithParamInterface<Fault> {};

TEST_P(BootFaults, HeadlessRunEndsWithTheCauseInsteadOfWaiting) {
    const std::filesystem::path assets = folder / "assets";
    // The faults are made in a copy, so the packaged assets stay whole for the other tests.
    std::filesystem::copy(app_tests::PackagedAssets(), assets, std::filesystem::copy_options::recursive);
    GetParam().spoil(assets);
    // No frame limit is given, so the run has to end by itself because of the fault.
    const auto result = Run({"--assets", assets.string()});
    EXPECT_EQ(result.exitCode, kBootFailed) << result.output;
    const auto log = Entries(Log());
    // The cause must be logged exactly once; on a failure the whole log is printed to show what
    // came instead.
    EXPECT_EQ(Count(log, std::string("[Error] 启动失败：") + GetParam().error), 1) << ReadText(Log());
    EXPECT_EQ(Count(log, "当前场景 MineGameMain"), 0);
}

// A missing and a damaged file lead to the same cause for each of the three start files, so both
// are listed with the same text.
INSTANTIATE_TEST_SUITE_P(
    Boot, BootFaults,
    ::testing::Values(
        Fault{"FileListMissing", [](const auto& a) { std::filesystem::remove(FileList(a)); },
              "模块[VersionMondule]未完成初始化：加载ABFileStreaming错误："},
        Fault{"FileListDamaged", [](const auto& a) { WriteText(FileList(a).string(), "seven|x\nhero"); },
              "模块[VersionMondule]未完成初始化：加载ABFileStreaming错误："},
        Fault{"AssetPackTableMissing", [](const auto& a) { std::filesystem::remove(a / "GADConfig"); },
              "多玩法信息表["},
        Fault{"AssetPackTableDamaged",
              [](const auto& a) { WriteText((a / "GADConfig").string(), "[{\"GameName\""); },
              "多玩法信息表["},
        Fault{"ProjectSettingsMissing",
              [](const auto& a) { std::filesystem::remove(a / "ProjectSetting.json"); }, "工程配置表["},
        Fault{"ProjectSettingsDamaged",
              [](const auto& a) {
                  // This is well-formed JSON, so the settings have to be refused for what they
                  // hold, not for their syntax.
                  WriteText((a / "ProjectSetting.json").string(), "{\"langLibrary\": \"all\"}");
              },
              "工程配置表["},
        Fault{"AssetPackNeverDelivered",
              [](const auto& a) {
                  // The table itself can be read here; the start fails because the asset pack it
                  // calls for never arrives.
                  WriteText((a / "GADConfig").string(),
                            R"([{"GameName": "Quellmoor", "GPAssetPackType": 1}])");
              },
              "模块[VersionMondule]未完成初始化：谷歌资源未下载完成"},
        Fault{"GameManifestDamaged",
              [](const auto& a) { WriteText(PackageFile(a, "Quellmoor").string(), "PK"); },
              "模块[AssetbundleModule]未完成初始化："},
        Fault{"GameScenePackageDamaged",
              [](const auto& a) {
                  // This fault shows later than the module ones: the error names the game scene,
                  // not a module.
                  WriteText(PackageFile(a, "scene/minegamemain.engine.engine3d").string(), "not a package");
              },
              "游戏场景[MineGameMain]未能加载"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
