/*
 * Command line front of the generator: collects the two paths, runs Generate and prints what was
 * written. It exits with 0 on success or help, 1 when generating fails and 2 for bad arguments.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/scenegen/SceneGen.h"

namespace {

constexpr const char* kUsage =
    "quellmoor_scenegen --description FILE --content DIR\n"
    "  --description FILE  the battle's description (JSON)\n"
    "  --content DIR       the content folder to write the scene and the templates into (packages/)\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string description;
    std::string content;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that comes last has no value and falls through to the bad argument branch, so
        // a trailing "--content" ends with exit code 2.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--description" && hasValue) {
            // The increment skips the value, so it is not read as an option; a repeated option
            // overrides the earlier one.
            description = args[++i];
        } else if (args[i] == "--content" && hasValue) {
            content = args[++i];
        } else if (args[i] == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "quellmoor_scenegen: bad argument '" << args[i] << "'\n" << kUsage;
            return 2;
        }
    }
    // Both paths are required; an option left out and one given an empty value end up the same
    // here.
    if (description.empty() || content.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const auto report = scenegen::Generate(description, content);
        for (const auto& file : report.written) std::cout << "wrote " << file << "\n";
        std::cout << "quellmoor_scenegen: " << report.written.size() << " written, " << report.unchanged
                  << " unchanged\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quellmoor_scenegen: error: " << e.what() << "\n";
        return 1;
    }
}
