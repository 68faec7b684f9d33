#include "tools/packer/CommandLine.h"

namespace packer {

const char* Usage() {
    return "usage: quellmoor_packer [--content DIR] [--out DIR] [--release] [--force]\n"
           "  --content DIR  the content folder to pack (default: content)\n"
           "  --out DIR      the streaming-assets folder to write (default: build/app/StreamingAssets)\n"
           "  --release      encipher the file list ABFiles.txt\n"
           "  --force        rebuild every package, changed or not\n";
}

std::optional<PackerOptions> ParseCommandLine(const std::vector<std::string>& arguments, bool& help,
                                              std::string& error) {
    PackerOptions options;
    help = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) return nullptr;
            return &arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--release") {
            options.release = true;
        } else if (argument == "--force") {
            options.force = true;
        } else if (argument == "--content" || argument == "--out") {
            const auto* path = value();
            if (!path) {
                error = argument + " needs a folder";
                return std::nullopt;
            }
            (argument == "--content" ? options.content : options.out) = *path;
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace packer
