/*
 * Packs a private copy of the sample content, then reads the output back through the platform's
 * own loaders, so the tests check what a game would see and not only which files exist. The
 * fixture finds a package by parsing the written file list, looking up its file name and opening
 * that file. Rebuild tests run the packer several times over one output folder and compare its
 * reports and file times. The last tests start the packer executable and judge it by exit code,
 * log and output files.
 */
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/XXTEAHelper.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetPackageManifest.h"
#include "platform/assets/Font.h"
#include "platform/assets/LoadedAssets.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/packer/Md5.h"
#include "tools/packer/Packer.h"
#include "tools/packer/PackerError.h"

namespace {

namespace fs = std::filesystem;
using platform::AssetPackage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing_support::ReadText;

// What one line of the list says about a package, whose name is the map key. For example,
// Game|0c1d|<md5>|12|7 is stored under Game with file 0c1d, size 12 and version 7.
struct ListLine {
    std::string file;
    std::string md5;
    std::uint64_t size = 0;
    int version = 0;
};

// The header stays unsplit, because tests compare it whole. The map sorts by package name, so the
// order of lines in the file is lost.
struct FileList {
    std::string header;
    std::map<std::string, ListLine> lines;
};

// Takes the deciphered text of a list: the first line becomes the header and the rest become
// packages. If a package were listed twice, the later line would win.
FileList ParseList(const std::string& text) {
    FileList list;
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        const auto line = text.substr(start, end - start);
        // Without a closing newline, end is npos and end + 1 would wrap to 0, starting the text
        // over forever; jumping to the size ends the loop instead.
        start = end == std::string::npos ? text.size() : end + 1;
        if (first) {
            list.header = line;
            first = false;
            continue;
        }
        std::vector<std::string> f;
        std::size_t s = 0;
        for (auto bar = line.find('|'); bar != std::string::npos; bar = line.find('|', s)) {
            f.push_back(line.substr(s, bar - s));
            s = bar + 1;
        }
        // The field behind the last bar has no bar after it to trigger the loop, so it is added
        // here.
        f.push_back(line.substr(s));
        EXPECT_EQ(f.size(), 5u) << line;
        // EXPECT_EQ reports a wrong field count but carries on, so this check is what keeps the
        // indexes within the vector.
        if (f.size() == 5) list.lines[f[0]] = {f[1], f[2], std::stoull(f[3]), std::stoi(f[4])};
    }
    return list;
}

// Holds one content folder and one output folder per test, with the base class supplying the world
// in which packed assets are loaded.
class Packer : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        content = folder.path() / "content";
        out = folder.path() / "out";
        // Tests edit and delete content freely, so they work on a copy and the source tree stays
        // as it is.
        fs::copy(QUELLMOOR_SOURCE_DIR "/tests/tools/data/content", content, fs::copy_options::recursive);
    }

    // Releases the packages and the mounted built-ins while the base world still stands. The
    // temporary folder is a member, so its files outlive this call.
    void TearDown() override {
        AssetPackage::UnloadAll(true);
        platform::Resources::Unmount();
        platform::Resources::UnloadUnusedAssets();
        HeadlessWorld::TearDown();
    }

    // Builds its options anew on each call, so whatever a second run knows about the first comes
    // from the output folder. A null cipher packs in the clear.
    packer::PackerReport Pack(bool force = false, const packer::Cipher* cipher = nullptr,
                              bool release = false) {
        packer::PackerOptions options;
        options.content = content;
        options.out = out;
        options.force = force;
        options.cipher = cipher;
        options.release = release;
        return packer::Pack(options);
    }

    // The last part is the game's name from packages.json. A keyword table changes that part, so
    // tests with one build their own path.
    fs::path GameFolder() const { return out / "Android" / "Sample"; }
    // Reads the file again on each call, so the answer follows the latest Pack.
    FileList List() const { return ParseList(ReadText((GameFolder() / "ABFiles.txt").string())); }
    // Throws std::out_of_range for a package that is not listed; the path of a package about to
    // disappear must be fetched before the next Pack.
    fs::path FileOf(const std::string& package) const { return GameFolder() / List().lines.at(package).file; }

    // offset is where the archive begins in the file: 0 for a plain package, 32 for one behind a
    // header.
    std::shared_ptr<AssetPackage> Open(const std::string& package, std::uint64_t offset = 0) {
        auto opened = AssetPackage::LoadFromFile(FileOf(package).string(), offset);
        EXPECT_TRUE(opened) << package;
        return opened;
    }

    // Only regular files are recorded, because a folder's own time also moves when something is
    // created or renamed inside it. Keys are relative to out.
    std::map<std::string, fs::file_time_type> Times() const {
        std::map<std::string, fs::file_time_type> times;
        for (const auto& item : fs::recursive_directory_iterator(out))
            if (item.is_regular_file())
                times[item.path().lexically_relative(out).string()] = item.last_write_time();
        return times;
    }

    // Replaces the whole file, or creates it in a folder that already exists. The temporary stream
    // closes at the end of the statement, so the next Pack finds the full contents on disk.
    void Edit(const std::string& relative, const std::string& contents) const {
        std::ofstream(content / relative, std::ios::binary | std::ios::trunc) << contents;
    }

    testing_support::TempFolder folder;
    fs::path content;
    fs::path out;
};

TEST_F(Packer, WritesTheFileListOfEveryPackageWithDigestsAndSizes) {
    Pack();
    const auto list = List();
    // Resource version and data version. Two fields and no more mean the packages carry no cipher
    // header.
    EXPECT_EQ(list.header, "3|0.3.0");
    std::vector<std::string> names;
    for (const auto& [name, line] : list.lines) {
        names.push_back(name);
        const auto bytes = ReadText((GameFolder() / line.file).string());
        // Digest and size are recomputed from the bytes on disk, so the list must describe the
        // final file and not some earlier stage of it.
        EXPECT_EQ(line.md5, packer::Md5Hex(bytes)) << name;
        EXPECT_EQ(line.size, bytes.size()) << name;
        EXPECT_EQ(line.version, 3);
        EXPECT_EQ(line.file.size(), 32u);
    }
    // This is the map's byte order, in which upper case sorts before lower case; that is why
    // Sample, the manifest's package, comes first.
    EXPECT_THAT(names, ElementsAre("Sample", "data/config.engine3d", "materials/fx/glow.mat.engine3d",
                                   "scene/scenes/level1.engine.engine3d", "sound/click.wav.engine3d",
                                   "textures/icons/gold.png.engine3d", "ui/main/top.template.engine3d",
                                   "uiatlas/common/icons.spriteatlas.engine3d"));
    EXPECT_EQ(ReadText((out / "ProjectSetting.json").string()), "{\"sample\": true}\n");
}

TEST_F(Packer, PackagesOpenOnThePlatformWithTheAssetsTheGameAsksFor) {
    Pack();
    auto top = Open("ui/main/top.template.engine3d");
    EXPECT_THAT(top->GetAllAssetNames(), ElementsAre("Top"));
    EXPECT_EQ(top->LoadAsset<platform::TemplateAsset>("Top")->json()["children"][0]["name"], "Title");

    auto icons = Open("uiatlas/common/icons.spriteatlas.engine3d")->LoadAsset<platform::SpriteAtlas>("Icons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->spriteCount(), 2);
    // Blue covers x 4 to 7 and y 0 to 3 of the atlas texture, so pixel (5, 1) below lies inside it
    // and must have its colour.
    EXPECT_EQ(icons->GetSprite("Blue")->rect(), (platform::Rect{4, 0, 4, 4}));
    EXPECT_EQ(icons->GetSprite("Blue")->texture()->GetPixel(5, 1), glm::u8vec4(0, 255, 0, 255));

    auto config = Open("data/config.engine3d");
    // A folder package bundles the files of its folder as separate assets.
    EXPECT_THAT(config->GetAllAssetNames(), UnorderedElementsAre("AudioConfig", "LanguageConfig"));
    EXPECT_THAT(config->LoadAsset<platform::TextAsset>("LanguageConfig")->text(), HasSubstr("你好"));

    EXPECT_FLOAT_EQ(Open("sound/click.wav.engine3d")->LoadAsset<platform::AudioClip>("Click")->length(),
                    0.1f);
    EXPECT_EQ(
        Open("materials/fx/glow.mat.engine3d")->LoadAsset<platform::Material>("Glow")->GetFloat("_Bright"),
        2);
    EXPECT_EQ(Open("textures/icons/gold.png.engine3d")->LoadAsset<platform::Texture2D>("Gold")->width(), 2);
    auto scene = Open("scene/scenes/level1.engine.engine3d");
    // The scene keeps the case of its path inside the package, although the package name is
    // lower-cased.
    EXPECT_THAT(scene->GetAllScenePaths(), ElementsAre("Scenes/Level1.engine"));
    // value_or turns an absent scene into a failed match instead of an exception.
    EXPECT_THAT(scene->GetSceneJson("Level1").value_or(""), HasSubstr("Level1"));

    auto manifest =
        Open("Sample")->LoadAsset<platform::AssetPackageManifest>(platform::AssetPackageManifest::kAssetName);
    ASSERT_TRUE(manifest);
    EXPECT_THAT(manifest->GetAllDependencies("ui/main/top.template.engine3d"),
                ElementsAre("uiatlas/common/icons.spriteatlas.engine3d"));
    // The list has eight packages, but the manifest does not count the one it is stored in.
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), 7u);

    // Built-in resources come from an archive in the root of the output, not from the game's
    // folder, so out itself is mounted.
    ASSERT_TRUE(platform::Resources::Mount(out.string()));
    EXPECT_EQ(platform::Resources::Load<platform::TemplateAsset>("UI/ConfirmUI")->json()["name"],
              "ConfirmUI");
    EXPECT_TRUE(platform::Resources::Load<platform::TextAsset>("Config/GFLanguageConfig"));
    EXPECT_EQ(platform::Resources::Load<platform::Material>("Materials/UIGray")->shader(), "UI/Gray");
    const auto font = platform::Resources::Load<platform::Font>("Font/SIMHEI");
    ASSERT_TRUE(font);
    // The descriptor only names the font file, so equal bytes show that the file itself was
    // packed.
    EXPECT_EQ(std::string(font->bytes().begin(), font->bytes().end()),
              ReadText((content / "fonts/Tiny.ttf").string()));
}

TEST_F(Packer, AFontNamedByADescriptorIsAnInputOfItsArchive) {
    Pack();
    Edit("fonts/Tiny.ttf", "another font");
    // Only the descriptor leads to this font file, so the archive is rebuilt only if the packer
    // tracks what a descriptor names.
    EXPECT_THAT(Pack().built, ElementsAre(platform::Resources::kArchiveFileName));
}

TEST_F(Packer, RebuildsOnlyWhatChanged) {
    // Seven content packages and the archive of built-ins. The manifest's package is not counted,
    // which is why a changed setting alone leaves built empty.
    EXPECT_EQ(Pack().built.size(), 8u);
    const auto before = Times();
    const auto listBefore = List();

    auto again = Pack();
    EXPECT_THAT(again.built, IsEmpty());
    EXPECT_THAT(again.written, IsEmpty());
    EXPECT_EQ(again.upToDate, 8);
    // An idle run must leave even the stamp file alone, since Times covers everything under out.
    EXPECT_EQ(Times(), before);

    // Touched but unchanged: nothing is built.
    fs::last_write_time(content / "packages/Textures/Icons/Gold.png",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    EXPECT_THAT(Pack().built, IsEmpty());

    // One changed input: its package and the file list, nothing else.
    Edit("packages/Materials/Fx/Glow.mat", R"({"shader": "UI/Light", "floats": {"_Bright": 3}})");
    auto changed = Pack();
    EXPECT_THAT(changed.built, ElementsAre("materials/fx/glow.mat.engine3d"));
    // The list changes because it holds the package's digest. The stamp is rewritten too, but the
    // report does not mention it.
    EXPECT_THAT(changed.written, ElementsAre("Android/Sample/ABFiles.txt"));
    const auto after = Times();
    for (const auto& [file, time] : before) {
        // The changed package keeps its file name, so the keys taken before the edit still exist
        // afterwards. Three files may have a new time: the package, the list and the stamp; any
        // other difference is a failure.
        const bool expected = file.ends_with(List().lines.at("materials/fx/glow.mat.engine3d").file) ||
                              file.ends_with("ABFiles.txt") || file == ".packer-stamp.json";
        EXPECT_EQ(after.at(file) != time, expected) << file;
    }
    EXPECT_NE(List().lines.at("materials/fx/glow.mat.engine3d").md5,
              listBefore.lines.at("materials/fx/glow.mat.engine3d").md5);
    EXPECT_EQ(
        Open("materials/fx/glow.mat.engine3d")->LoadAsset<platform::Material>("Glow")->GetFloat("_Bright"),
        3);
}

TEST_F(Packer, AChangedSettingRebuildsTheManifestAndARemovedFileItsPackage) {
    Pack();
    // Taken now because the list written by the next Pack no longer has this package.
    const auto clickFile = FileOf("sound/click.wav.engine3d");
    fs::remove(content / "packages/Sound/Click.wav");
    // Only the dependency of the template really matters here: it moves from the atlas to the
    // config package, which must show up in the manifest.
    Edit("packages.json", R"({"game": "Sample", "resourceVersion": 3, "resourceVersionData": "0.3.0",
                              "folderPackages": ["Data/Config"],
                              "dependencies": {"ui/main/top.template.engine3d": ["data/config.engine3d"]}})");
    auto report = Pack();

    EXPECT_THAT(report.built, IsEmpty());
    // The report gives paths relative to out, not package names.
    EXPECT_THAT(report.removed, ElementsAre(clickFile.lexically_relative(out).string()));
    EXPECT_FALSE(fs::exists(clickFile));
    EXPECT_FALSE(List().lines.contains("sound/click.wav.engine3d"));
    auto manifest =
        Open("Sample")->LoadAsset<platform::AssetPackageManifest>(platform::AssetPackageManifest::kAssetName);
    EXPECT_THAT(manifest->GetAllDependencies("ui/main/top.template.engine3d"),
                ElementsAre("data/config.engine3d"));
}

TEST_F(Packer, ForceAndALostOutputRebuild) {
    Pack();
    // Input and stamp still agree here, so the absent output alone must cause the rebuild.
    fs::remove(FileOf("textures/icons/gold.png.engine3d"));
    EXPECT_THAT(Pack().built, ElementsAre("textures/icons/gold.png.engine3d"));
    EXPECT_EQ(Pack(true).built.size(), 8u);
}

// Content the game could not use fails the build with the file at fault named.
struct BrokenContent {
    // Label for the failure trace.
    const char* what;
    // Path below content, either overwriting a sample file or adding a new one.
    const char* file;
    const char* contents;
    // Text the error message must contain: usually the file, otherwise the setting, package or
    // cipher at fault.
    const char* named;
};

TEST_F(Packer, BrokenContentFailsNamingTheFile) {
    // Some rows fail only in combination with the sample content. GOLD.png in lower-case folders
    // gives the same package name as the existing Gold.png, and the sprite at x 6 with width 4
    // would end at x 10, beyond its texture.
    const BrokenContent cases[] = {
        {"not a png", "packages/Textures/Icons/Gold.png", "GIF89a", "Gold.png"},
        {"template not json", "packages/UI/Main/Top.template", "{name", "Top.template"},
        {"scene not an object", "packages/Scenes/Level1.engine", "[]", "Level1.engine"},
        {"sprite outside its texture", "packages/UIAtlas/Common/Icons.spriteatlas",
         R"({"texture": "Icons.png", "sprites": [{"name": "a", "rect": [6, 0, 4, 4]}]})",
         "Icons.spriteatlas"},
        {"atlas without texture", "packages/UIAtlas/Common/Icons.spriteatlas",
         R"({"texture": "None.png", "sprites": []})", "Icons.spriteatlas"},
        {"material without shader", "packages/Materials/Fx/Glow.mat", "{}", "Glow.mat"},
        {"sound of another format", "packages/Sound/Click.wav", "ID3 not a wav", "Click.wav"},
        {"mp3", "packages/Sound/Theme.mp3", "ID3", "Theme.mp3"},
        {"two files, one package", "packages/textures/icons/GOLD.png", "x", "gold.png.engine3d"},
        {"unknown setting", "packages.json", R"({"game": "Sample", "folders": []})", "folders"},
        {"game not a plain name", "packages.json", R"({"game": "../up"})", "game"},
        {"dependency on nothing", "packages.json",
         R"({"game": "Sample", "dependencies": {"a.engine3d": []}})", "a.engine3d"},
        {"a name with a bar", "packages/Data/Odd|Name.txt", "x", "Odd|Name"},
        {"scene among built-ins", "builtin/UI/Boot.engine", "{}", "Boot.engine"},
        {"keyword table without cipher", "keywords.txt", "Sample|s1", "cipher"},
        {"enciphered without cipher", "packages.json", R"({"game": "Sample", "enciphered": true})", "cipher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from intact content; otherwise the damage of the previous row could be
        // the one reported.
        fs::remove_all(content);
        fs::copy(QUELLMOOR_SOURCE_DIR "/tests/tools/data/content", content, fs::copy_options::recursive);
        // Some rows put their file into a folder the sample does not have, and Edit does not
        // create folders.
        fs::create_directories((content / c.file).parent_path());
        Edit(c.file, c.contents);
        try {
            Pack();
            // Reached only when packing succeeds. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "packed";
        } catch (const packer::PackerError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.named));
        }
    }
}

TEST_F(Packer, ReleaseNeedsTheCipher) {
    // The sample content is intact, so the release flag without a cipher is the only thing to
    // object to.
    EXPECT_THROW(Pack(false, nullptr, true), packer::PackerError);
}

// Stands in for the framework's XXTEA: reversible, and 4 bytes longer than its input, as XXTEA is.
struct FakeCipher : packer::Cipher {
    std::string Encipher(std::string_view plain) const override {
        std::string out(plain);
        // XOR with a fixed byte undoes itself, so Decipher repeats this step after dropping the
        // suffix.
        for (auto& c : out) c = static_cast<char>(c ^ 0x5a);
        return out + "LEN!";
    }
    // Expects what Encipher returned, which is at least the 4 bytes of the suffix.
    static std::string Decipher(const std::string& enciphered) {
        std::string out = enciphered.substr(0, enciphered.size() - 4);
        for (auto& c : out) c = static_cast<char>(c ^ 0x5a);
        return out;
    }
};

TEST_F(Packer, WithACipherPackagesCarryTheHeaderAndListAndKeywordsAreEnciphered) {
    // Leaves out both version settings on purpose, which shows their defaults in the header below.
    Edit("packages.json", R"({"game": "Sample", "enciphered": true, "folderPackages": ["Data/Config"]})");
    // The table renames the game's folder from Sample to s1. The line ends in a carriage return
    // and a newline, and neither may end up in the folder name.
    Edit("keywords.txt", "Other|x\nSample|s1\r\n");
    const FakeCipher cipher;
    Pack(false, &cipher, true);

    // Hides the fixture's folder member. GameFolder and List do not fit here, because the folder
    // has another name and the list is enciphered.
    const fs::path folder = out / "Android" / "s1";
    const auto list = ParseList(FakeCipher::Decipher(ReadText((folder / "ABFiles.txt").string())));
    // Version 1, an empty data version and two more fields. Four fields are more than three, which
    // tells the reader that packages start with a header.
    EXPECT_EQ(list.header, "1||1|1");
    // The table is enciphered byte for byte, line endings included.
    EXPECT_EQ(FakeCipher::Decipher(ReadText((out / "Android" / "tyfwqhgndvmd").string())),
              "Other|x\nSample|s1\r\n");

    const auto& line = list.lines.at("textures/icons/gold.png.engine3d");
    const auto bytes = ReadText((folder / line.file).string());
    // The digest covers the file as stored, header and archive together.
    EXPECT_EQ(line.md5, packer::Md5Hex(bytes));
    // The header depends on the archive alone, so it can be computed again from the bytes behind
    // it.
    EXPECT_EQ(bytes.substr(0, 32), packer::PackageHeader(cipher, bytes.substr(32)));
    auto gold = AssetPackage::LoadFromFile((folder / line.file).string(), 32);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->LoadAsset("Gold"));
    // The manifest's package has the same header as the others.
    EXPECT_TRUE(AssetPackage::LoadFromFile((folder / list.lines.at("Sample").file).string(), 32));
}

// An output folder knows the content folder it was packed from: another one would replace its packages (the
// build's staged content has the synthesized sounds, content/ does not), so it is refused and the output
// keeps every file; without --content the packer packs the folder it knows.
TEST_F(Packer, AnOutputIsRepackedOnlyFromItsOwnContentFolder) {
    Pack();
    const auto times = Times();
    const fs::path other = folder.path() / "other";
    // The copy has identical contents, so the refusal can only come from the folder's path.
    fs::copy(content, other, fs::copy_options::recursive);
    packer::PackerOptions options;
    options.content = other;
    options.out = out;
    try {
        packer::Pack(options);
        ADD_FAILURE() << "packed another content folder over the output";
    } catch (const packer::PackerError& e) {
        // The message shows resolved paths, and the temporary folder may be reached through a
        // symbolic link, so the expected text is resolved the same way.
        EXPECT_THAT(e.what(), HasSubstr(out.string() + " holds the packages of " +
                                        fs::weakly_canonical(content).string()));
        EXPECT_THAT(e.what(),
                    HasSubstr("packing " + fs::weakly_canonical(other).string() + " would replace them"));
    }
    EXPECT_EQ(Times(), times);

    // An empty content path asks for the folder recorded in the output.
    options.content.clear();
    const auto again = packer::Pack(options);
    EXPECT_EQ(again.content, fs::weakly_canonical(content));
    EXPECT_THAT(again.built, IsEmpty());
    EXPECT_THAT(again.removed, IsEmpty());
    EXPECT_EQ(packer::DefaultContent(out), fs::weakly_canonical(content));
    // An output that was never packed has nothing recorded, which leaves the relative default.
    EXPECT_EQ(packer::DefaultContent(folder.path() / "new"), fs::path("content"));
}

// Runs through the shell, so arguments reach it unquoted and must not contain spaces or shell
// characters. Both output streams go to one file that each run overwrites, so a log shows the
// latest run only. Returns the exit code, or -1 when the process did not exit normally.
int RunPacker(const std::string& arguments, const std::string& output) {
    const int status =
        std::system((std::string(QUELLMOOR_PACKER_EXE) + " " + arguments + " > " + output + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit codes tell failures apart: 0 for success, 1 when packing is refused and 2 for a command
// line it does not understand.
TEST_F(Packer, TheExecutablePacksAndReports) {
    const auto log = folder.File("packer.log");
    const auto arguments = "--content " + content.string() + " --out " + out.string();
    EXPECT_EQ(RunPacker(arguments, log), 0);
    EXPECT_THAT(ReadText(log), HasSubstr("8 built, 0 up to date, 0 removed, from " +
                                         fs::weakly_canonical(content).string()));
    // Works without --content only because the first run recorded the folder.
    EXPECT_EQ(RunPacker("--out " + out.string(), log), 0);
    EXPECT_THAT(ReadText(log), HasSubstr("0 built, 8 up to date, 0 removed, from " +
                                         fs::weakly_canonical(content).string()));
    EXPECT_EQ(RunPacker("--content " + folder.path().string() + " --out " + out.string(), log), 1);
    EXPECT_THAT(ReadText(log), HasSubstr("holds the packages of"));
    EXPECT_EQ(RunPacker("--frobnicate", log), 2);
    EXPECT_THAT(ReadText(log), HasSubstr("usage:"));
}

// The executable enciphers with the framework's XXTEA under the general key of the content's settings.
TEST_F(Packer, TheExecutableEnciphersReleaseListsWithTheGeneralKeySetting) {
    Edit("keywords.txt", "Sample|s1\n");
    fs::create_directories(content / "settings");
    // A key that differs from the default shows that the content's own settings are read.
    Edit("settings/GameConst.json", R"({"VexoKey": "OtherKey"})");
    const auto log = folder.File("packer.log");
    ASSERT_EQ(RunPacker("--content " + content.string() + " --out " + out.string() + " --release", log), 0)
        << ReadText(log);
    const auto enciphered = ReadText((out / "Android" / "s1" / "ABFiles.txt").string());
    const auto list = framework::XXTEAHelper::Decrypt(
        std::vector<std::uint8_t>(enciphered.begin(), enciphered.end()), "OtherKey");
    // The header has just two fields: a release enciphers the list, but packages get headers only
    // when the content's enciphered setting asks for them.
    EXPECT_THAT(std::string(list.begin(), list.end()), testing::StartsWith("3|0.3.0\n"));
    const auto table = ReadText((out / "Android" / "tyfwqhgndvmd").string());
    const auto keywords =
        framework::XXTEAHelper::Decrypt(std::vector<std::uint8_t>(table.begin(), table.end()), "OtherKey");
    EXPECT_EQ(std::string(keywords.begin(), keywords.end()), "Sample|s1\n");
}

// arguments ends in a space when it is not empty, because the input path is appended directly. key
// is what the framework must decrypt the result with.
struct ConvertCase {
    const char* arguments;
    const char* key;
};

// Developers read saves and lists with encipher and decipher under a named key setting.
TEST_F(Packer, TheExecutableEnciphersAndDeciphersFilesUnderANamedKey) {
    const auto log = folder.File("packer.log");
    const auto plain = folder.Write("plain.txt", "{\"gold\": 120}");
    const auto sealed = folder.File("sealed.bin");
    const auto opened = folder.File("opened.txt");
    const auto settings = folder.Write("GameConst.json", R"({"encryptKey": "SaveKey"})");
    // The first two rows expect the same key, so leaving out --key means VexoKey.
    const ConvertCase cases[] = {
        {"", "FinPaluk"},
        {"--key VexoKey ", "FinPaluk"},
        {"--key encryptKey ", "kemRal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        ASSERT_EQ(RunPacker(std::string("encipher ") + c.arguments + plain + " " + sealed, log), 0)
            << ReadText(log);
        const auto bytes = ReadText(sealed);
        // Decrypting with the framework first checks the file format on its own; a round trip
        // through the executable alone would also pass if both directions shared a mistake.
        const auto back =
            framework::XXTEAHelper::Decrypt(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), c.key);
        EXPECT_EQ(std::string(back.begin(), back.end()), "{\"gold\": 120}");
        ASSERT_EQ(RunPacker(std::string("decipher ") + c.arguments + sealed + " " + opened, log), 0);
        EXPECT_EQ(ReadText(opened), "{\"gold\": 120}");
    }
    // With --settings the named key is taken from the given file and no longer from the defaults.
    ASSERT_EQ(RunPacker("encipher --key encryptKey --settings " + settings + " " + plain + " " + sealed, log),
              0);
    const auto bytes = ReadText(sealed);
    const auto back =
        framework::XXTEAHelper::Decrypt(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "SaveKey");
    EXPECT_EQ(std::string(back.begin(), back.end()), "{\"gold\": 120}");

    // The plain file has 13 bytes, while XXTEA output comes in whole 4-byte words, so this input
    // cannot be deciphered.
    EXPECT_EQ(RunPacker("decipher --key VexoKey " + plain + " " + opened, log), 1);
    EXPECT_THAT(ReadText(log), HasSubstr("error:"));
    // An unknown key name or an absent output path is a mistake in the command line, hence 2 and
    // not 1.
    EXPECT_EQ(RunPacker("encipher --key Nothing " + plain + " " + sealed, log), 2);
    EXPECT_THAT(ReadText(log), HasSubstr("no key setting named 'Nothing'"));
    EXPECT_EQ(RunPacker("encipher " + plain, log), 2);
    EXPECT_THAT(ReadText(log), HasSubstr("an input and an output"));
}

TEST_F(Packer, TheExecutablePrintsDigestsAndSizes) {
    const auto log = folder.File("packer.log");
    const auto file = folder.Write("fox.txt", "The quick brown fox jumps over the lazy dog");
    ASSERT_EQ(RunPacker("md5 " + file, log), 0);
    // Digest, size in bytes and path, separated by two spaces; the sentence is 43 characters long.
    EXPECT_EQ(ReadText(log), "9e107d9d372bb6826bd81d3542a419d6  43  " + file + "\n");
    EXPECT_EQ(RunPacker("md5", log), 2);
}

}  // namespace
