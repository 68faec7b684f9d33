/*
 * Makes the sound files of a recipe book. MakeSounds reads the game and platform from
 * packages.json, then synthesises and encodes each recipe and writes it under packages/. Sounds on
 * an "audio/once" path get a second copy under streaming/, at the place NativePoolFile works out.
 * Settings come from the content folder, while the files go to the output folder, which may be
 * another one.
 */
#include "tools/sounds/SoundTool.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/sounds/SoundError.h"
#include "tools/sounds/Synthesizer.h"
#include "tools/sounds/WavFile.h"

namespace sounds {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
    // Taking the character as unsigned matters: tolower is undefined for negative values, which a
    // signed char gives for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SoundError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but white space has no first character to keep; without this return the
    // substr below would start out of range.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The game's folder: its replacement in the keyword table ("name|replacement", the first line of a name
// wins), else the game's own name.
std::string GameFolder(const fs::path& content, const std::string& game) {
    const fs::path table = content / "keywords.txt";
    if (!fs::is_regular_file(table)) return game;
    std::istringstream lines(ReadText(table));
    for (std::string line; std::getline(lines, line);) {
        const auto bar = line.find('|');
        // Only lines with exactly one bar count: "a|b" is used, while "a" and "a|b|c" are skipped.
        if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos) continue;
        // The name must match exactly, spaces included; only the replacement is trimmed, which
        // also removes the "\r" that a binary read leaves on Windows line ends.
        if (line.substr(0, bar) == game) return Trim(line.substr(bar + 1));
    }
    return game;
}

void WriteIfChanged(const fs::path& content, const std::string& relative,
                    const std::vector<std::uint8_t>& bytes, MakeReport& report) {
    const fs::path file = content / relative;
    std::error_code ec;
    // Comparing sizes first avoids reading a file that cannot match.
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == bytes.size()) {
        const std::string old = ReadText(file);
        if (std::equal(old.begin(), old.end(), bytes.begin(), bytes.end(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
            ++report.unchanged;
            return;
        }
    }
    // A failure here shows up when the stream below cannot open its file.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw SoundError("cannot write " + file.string());
    report.written.push_back(relative);
}

}  // namespace

std::string NativePoolFile(const std::string& resourcePath, const std::string& platform,
                           const std::string& gameFolder) {
    // Lowering works byte by byte and keeps the length, so a slash position found in the original
    // also fits the lowered copy.
    const std::string lower = Lower(resourcePath);
    if (lower.find("audio/once") == std::string::npos) return {};
    const auto slash = resourcePath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : lower.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    // The folder is lowered and the file name keeps its case: "Audio/Once/Click.wav" for Android
    // and folder "Game" gives "streaming/Android/Game/audio/once/Click.wav".
    return "streaming/" + platform + "/" + gameFolder + "/" + folder + name;
}

MakeReport MakeSounds(const RecipeBook& book, const fs::path& content) {
    return MakeSounds(book, content, content);
}

MakeReport MakeSounds(const RecipeBook& book, const fs::path& content, const fs::path& out) {
    const fs::path settingsFile = content / "packages.json";
    std::string game;
    std::string platform = "Android";
    try {
        const auto settings = nlohmann::json::parse(ReadText(settingsFile));
        // "game" is required, and at throws when it is missing; "platform" may be left out and
        // stays "Android".
        game = settings.at("game").get<std::string>();
        if (settings.contains("platform")) platform = settings.at("platform").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        throw SoundError(settingsFile.string() + ": " + e.what());
    }
    const std::string folder = GameFolder(content, game);
    MakeReport report;
    for (const auto& recipe : book.sounds) {
        // Synthesised once, and the same bytes go to both places, so the two copies match. Each
        // file counts separately in the report, so such a sound adds two entries.
        const auto bytes = EncodeWav(Synthesize(recipe, book.sampleRate), book.sampleRate);
        WriteIfChanged(out, "packages/" + recipe.path, bytes, report);
        const std::string poolFile = NativePoolFile(recipe.path, platform, folder);
        if (!poolFile.empty()) WriteIfChanged(out, poolFile, bytes, report);
    }
    return report;
}

}  // namespace sounds
