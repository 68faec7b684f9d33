#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace packer {

// What the packer remembers between runs (the file ".packer-stamp.json" in the output folder): for every
// package it built, how it was made (its recipe), from which inputs (size, time, digest) and what came out,
// so that a later run rebuilds only packages whose inputs or recipe changed; every file it wrote, so that
// files it no longer makes are removed; and the content folder it packed.
class BuildStamp {
public:
    struct Input {
        std::uint64_t size = 0;
        std::int64_t time = 0;
        std::string md5;
    };
    struct Output {
        std::string recipe;
        std::map<std::string, Input> inputs;
        std::uint64_t size = 0;
        std::int64_t time = 0;
        std::string md5;
    };

    // Empty when the file is missing or unreadable (everything is then rebuilt).
    static BuildStamp Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    // The record of the output when the file is still what was written and was made by the same recipe from
    // the same inputs; an input whose time changed but whose contents did not still counts as the same.
    const Output* UpToDate(const std::string& key, const std::filesystem::path& file,
                           const std::string& recipe, const std::vector<std::filesystem::path>& inputs);
    // Records an output just written from its inputs.
    void Record(const std::string& key, const std::filesystem::path& file, const std::string& recipe,
                const std::vector<std::filesystem::path>& inputs, const std::string& md5);
    void Forget(const std::string& key) { outputs_.erase(key); }
    std::vector<std::string> OutputKeys() const;

    std::set<std::string> files;
    // The absolute content folder of the last run; empty before the first.
    std::string content;

private:
    std::map<std::string, Output> outputs_;
};

}  // namespace packer
