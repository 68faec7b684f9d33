#include <exception>
#include <iostream>

#include "tools/packer/CommandLine.h"
#include "tools/packer/Packer.h"

int main(int argc, char** argv) {
    bool help = false;
    std::string error;
    auto options = packer::ParseCommandLine({argv + 1, argv + argc}, help, error);
    if (!options || help) {
        if (!options) std::cerr << "quellmoor_packer: " << error << "\n";
        (options ? std::cout : std::cerr) << packer::Usage();
        return options ? 0 : 2;
    }
    // No cipher yet: the framework's XXTEA will be handed over here (options->cipher).
    try {
        const auto report = packer::Pack(*options);
        for (const auto& name : report.built) std::cout << "built " << name << "\n";
        for (const auto& file : report.written) std::cout << "wrote " << file << "\n";
        for (const auto& file : report.removed) std::cout << "removed " << file << "\n";
        std::cout << "quellmoor_packer: " << report.built.size() << " built, " << report.upToDate
                  << " up to date\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quellmoor_packer: error: " << e.what() << "\n";
        return 1;
    }
}
