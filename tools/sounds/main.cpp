/*
 * Command line front end: reads the options, has MakeSounds build the sounds of the recipe file,
 * and lists what was written. The exit code is 0 for success or help, 1 for an exception during
 * the work and 2 for wrong usage.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/sounds/SoundError.h"
#include "tools/sounds/SoundTool.h"

namespace {

constexpr const char* kUsage =
    "quellmoor_sounds --recipes FILE --content DIR [--out DIR]\n"
    "  --recipes FILE  the sound recipes (JSON)\n"
    "  --content DIR   the content folder whose packages.json and keywords.txt place the sounds\n"
    "  --out DIR       the folder to write the sounds into, as packages/ and streaming/ (default: the\n"
    "                  content folder)\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string recipes;
    std::string content;
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option given last, without its value, falls through to the bad argument branch. A
        // repeated option overwrites the earlier value.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--recipes" && hasValue) {
            recipes = args[++i];
        } else if (args[i] == "--content" && hasValue) {
            content = args[++i];
        } else if (args[i] == "--out" && hasValue) {
            out = args[++i];
        } else if (args[i] == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "quellmoor_sounds: bad argument '" << args[i] << "'\n" << kUsage;
            return 2;
        }
    }
    if (recipes.empty() || content.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Reading the recipes happens inside the try as well, so a standard exception from there also
    // ends as one error line and exit code 1.
    try {
        const auto report =
            sounds::MakeSounds(sounds::ReadRecipes(recipes), content, out.empty() ? content : out);
        for (const auto& file : report.written) std::cout << "wrote " << file << "\n";
        std::cout << "quellmoor_sounds: " << report.written.size() << " written, " << report.unchanged
                  << " unchanged\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quellmoor_sounds: error: " << e.what() << "\n";
        return 1;
    }
}
