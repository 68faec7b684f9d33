/*
 * Turns one battle description into the scene, the fortress templates and a texture. Generate
 * reads the inputs, has BattleContent build the trees, and passes each result as bytes to
 * WriteIfChanged, which touches the disk only where the content differs and keeps the tally in the
 * report.
 */
#include "tools/scenegen/SceneGen.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/assets/Texture2D.h"
#include "tools/scenegen/BattleContent.h"
#include "tools/scenegen/BattleDescription.h"
#include "tools/scenegen/LayerNames.h"
#include "tools/scenegen/SceneGenError.h"

namespace scenegen {
namespace {

namespace fs = std::filesystem;

void WriteIfChanged(const fs::path& content, const std::string& relative, const std::string& bytes,
                    GenerateReport& report) {
    const fs::path file = content / relative;
    std::error_code ec;
    // With the error code, a failed check counts as no file, and the code goes on to write it.
    if (fs::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == bytes) {
            ++report.unchanged;
            return;
        }
    }
    // An error here is not looked at: without the folder the stream cannot open, and the check
    // after the write throws.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw SceneGenError("cannot write " + file.string());
    report.written.push_back(relative);
}

// Cloth of the dead bodies: a small two-tone weave the property block lays over them.
std::string DeadBodyTexture() {
    constexpr int kSize = 16;
    platform::Texture2D texture(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Squares of 2 by 2 pixels: (0, 0) gives 0 and is dark, (2, 0) gives 1 and is light.
            // The pattern repeats every 4 pixels, so 16 pixels tile without a seam.
            const bool dark = ((x / 2) + (y / 2)) % 2 == 0;
            texture.SetPixel(x, y, dark ? glm::u8vec4(196, 204, 214, 255) : glm::u8vec4(232, 236, 242, 255));
        }
    const auto png = texture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

}  // namespace

GenerateReport Generate(const fs::path& descriptionFile, const fs::path& content) {
    const BattleDescription description = ReadDescription(descriptionFile.string());
    // The description must be read first, as it names the layers file.
    const LayerNames layers = LayerNames::Read((content / description.layersFile).string());
    const BattleContent battle(description, layers);
    GenerateReport report;
    WriteIfChanged(content, std::string("packages/") + BattleContent::kSceneName + ".engine",
                   battle.Scene().dump(), report);
    // Files are written one by one, so an error partway leaves the earlier ones in place.
    for (const auto* list : {&description.enemyFortresses, &description.bossFortresses})
        for (const auto& fortress : *list)
            WriteIfChanged(content, "packages/Prefabs/" + fortress.name + ".template",
                           battle.EnemyFortress(fortress).dump(), report);
    WriteIfChanged(content, std::string("packages/Textures/") + BattleContent::kDeadBodyTexture,
                   DeadBodyTexture(), report);
    return report;
}

}  // namespace scenegen
