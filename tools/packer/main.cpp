/*
 * Runs one packer command per process: pack a content folder, print digests, or encipher or
 * decipher a single file. main parses the arguments and hands the command to a Run function, whose
 * return value becomes the exit code: 0 for success, 1 for a failure, 2 for bad usage. The keys
 * live in the shared GameConst, so the settings are loaded before a cipher is made from them.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "framework/GameConst.h"
#include "tools/packer/CommandLine.h"
#include "tools/packer/Files.h"
#include "tools/packer/Md5.h"
#include "tools/packer/Packer.h"
#include "tools/packer/XXTEACipher.h"

namespace {

namespace fs = std::filesystem;

// The keys of the settings file, when there is one; the built-in keys otherwise.
bool LoadKeys(const fs::path& settings, bool required) {
    // A missing optional file counts as success and leaves the current keys in place; a required
    // one goes on to Load, where a failure is reported.
    if (!required && !fs::is_regular_file(settings)) return true;
    if (framework::GameConst::Load(settings.string())) return true;
    std::cerr << "quellmoor_packer: cannot read the settings " << settings << "\n";
    return false;
}

int RunPack(packer::PackerOptions options) {
    // The content folder must be settled first, because the settings file is looked for inside it.
    if (options.content.empty()) options.content = packer::DefaultContent(options.out);
    if (!LoadKeys(options.content / "settings" / "GameConst.json", false)) return 1;
    const packer::XXTEACipher cipher(framework::GameConst::Current().VexoKey);
    // options only points to this local, so it has to stay alive until Pack returns.
    options.cipher = &cipher;
    const auto report = packer::Pack(options);
    for (const auto& name : report.built) std::cout << "built " << name << "\n";
    for (const auto& file : report.written) std::cout << "wrote " << file << "\n";
    for (const auto& file : report.removed) std::cout << "removed " << file << "\n";
    std::cout << "quellmoor_packer: " << report.built.size() << " built, " << report.upToDate
              << " up to date, " << report.removed.size() << " removed, from " << report.content.string()
              << "\n";
    return 0;
}

int RunConvert(const packer::Command& command) {
    if (command.settings && !LoadKeys(*command.settings, true)) return 1;
    const auto key = packer::XXTEACipher::KeyOfSetting(command.keySetting);
    if (!key) {
        std::cerr << "quellmoor_packer: no key setting named '" << command.keySetting
                  << "' (VexoKey or encryptKey)\n";
        return 2;
    }
    const packer::XXTEACipher cipher(*key);
    // The command must hold two paths here, input then output. The result is complete before
    // WriteBytes is called, so a throw from the cipher comes before any output.
    const auto input = packer::ReadBytes(command.files[0]);
    const bool encipher = command.kind == packer::Command::Kind::Encipher;
    packer::WriteBytes(command.files[1], encipher ? cipher.Encipher(input) : cipher.Decipher(input));
    return 0;
}

int RunMd5(const packer::Command& command) {
    for (const auto& file : command.files) {
        const auto bytes = packer::ReadBytes(file);
        std::cout << packer::Md5Hex(bytes) << "  " << bytes.size() << "  " << file.string() << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool help = false;
    std::string error;
    const auto command = packer::ParseCommandLine({argv + 1, argv + argc}, help, error);
    if (!command || help) {
        if (!command) std::cerr << "quellmoor_packer: " << error << "\n";
        (command ? std::cout : std::cerr) << packer::Usage();
        return command ? 0 : 2;
    }
    try {
        switch (command->kind) {
            case packer::Command::Kind::Pack:
                return RunPack(command->pack);
            case packer::Command::Kind::Md5:
                return RunMd5(*command);
            // Encipher and Decipher both land here; RunConvert tells them apart by kind.
            default:
                return RunConvert(*command);
        }
    } catch (const std::exception& e) {
        std::cerr << "quellmoor_packer: error: " << e.what() << "\n";
        return 1;
    }
}
