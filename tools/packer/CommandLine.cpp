#include "tools/packer/CommandLine.h"

namespace packer {

const char* Usage() {
    return "usage: quellmoor_packer [--content DIR] [--out DIR] [--release] [--force]\n"
           "       quellmoor_packer encipher|decipher [--key SETTING] [--settings FILE] IN OUT\n"
           "       quellmoor_packer md5 FILE...\n"
           "  --content DIR    the content folder to pack (default: the one the output folder was last "
           "packed\n"
           "                   from, for a build's output its staged content with the sounds; else "
           "content);\n"
           "                   an output folder is never repacked from another content folder\n"
           "  --out DIR        the streaming-assets folder to write (default: build/app/StreamingAssets)\n"
           "  --release        encipher the file list ABFiles.txt\n"
           "  --force          rebuild every package, changed or not\n"
           "  encipher         encipher the file IN into OUT with the key of a setting\n"
           "  decipher         decipher the file IN into OUT with the key of a setting\n"
           "  --key SETTING    VexoKey (the general key: file lists, keyword table, SDK files; the default)\n"
           "                   or encryptKey (the data-file key: saved player data, the version table)\n"
           "  --settings FILE  the GameConst.json to take the key from (default: the built-in keys)\n"
           "  md5              print the digest, size and name of each file, as the file list holds them\n";
}

namespace {

class Parser {
public:
    Parser(const std::vector<std::string>& arguments, bool& help, std::string& error)
        : arguments_(arguments), help_(help), error_(error) {}

    std::optional<Command> Parse() {
        help_ = false;
        Command command;
        std::size_t i = 0;
        if (!arguments_.empty()) {
            const auto& first = arguments_[0];
            if (first == "encipher") command.kind = Command::Kind::Encipher, i = 1;
            if (first == "decipher") command.kind = Command::Kind::Decipher, i = 1;
            if (first == "md5") command.kind = Command::Kind::Md5, i = 1;
        }
        for (; i < arguments_.size(); ++i)
            if (!Take(command, i)) return std::nullopt;
        if (help_) return command;
        return CheckFiles(command) ? std::optional<Command>(command) : std::nullopt;
    }

private:
    bool Take(Command& command, std::size_t& i) {
        const auto& argument = arguments_[i];
        const bool pack = command.kind == Command::Kind::Pack;
        const bool cipher =
            command.kind == Command::Kind::Encipher || command.kind == Command::Kind::Decipher;
        const std::string* value = i + 1 < arguments_.size() ? &arguments_[i + 1] : nullptr;
        auto needsValue = [&](const char* what) {
            if (value) {
                ++i;
                return true;
            }
            error_ = argument + " needs " + what;
            return false;
        };
        if (argument == "--help" || argument == "-h") {
            help_ = true;
        } else if (pack && argument == "--release") {
            command.pack.release = true;
        } else if (pack && argument == "--force") {
            command.pack.force = true;
        } else if (pack && (argument == "--content" || argument == "--out")) {
            if (!needsValue("a folder")) return false;
            (argument == "--content" ? command.pack.content : command.pack.out) = *value;
        } else if (cipher && argument == "--key") {
            if (!needsValue("a setting name")) return false;
            command.keySetting = *value;
        } else if (cipher && argument == "--settings") {
            if (!needsValue("a file")) return false;
            command.settings = *value;
        } else if (!pack && !argument.starts_with("--")) {
            command.files.emplace_back(argument);
        } else {
            error_ = "unknown option " + argument;
            return false;
        }
        return true;
    }

    bool CheckFiles(const Command& command) {
        switch (command.kind) {
            case Command::Kind::Pack:
                return true;
            case Command::Kind::Md5:
                if (!command.files.empty()) return true;
                error_ = "md5 needs at least one file";
                return false;
            default:
                if (command.files.size() == 2) return true;
                error_ = "encipher and decipher need an input and an output file";
                return false;
        }
    }

    const std::vector<std::string>& arguments_;
    bool& help_;
    std::string& error_;
};

}  // namespace

std::optional<Command> ParseCommandLine(const std::vector<std::string>& arguments, bool& help,
                                        std::string& error) {
    return Parser(arguments, help, error).Parse();
}

}  // namespace packer
