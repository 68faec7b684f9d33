#include "tools/packer/BuildStamp.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "tools/packer/Files.h"
#include "tools/packer/Md5.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kFormat = 1;

// File times are coarse: an input changed within this window before its output was written may show the
// recorded time although its contents differ, so its time is not trusted and its digest decides.
const std::int64_t kRacyWindow =
    std::chrono::duration_cast<fs::file_time_type::duration>(std::chrono::seconds(2)).count();

std::int64_t TimeOf(const fs::path& file) {
    return static_cast<std::int64_t>(fs::last_write_time(file).time_since_epoch().count());
}

BuildStamp::Input StampOf(const fs::path& file) {
    return {fs::file_size(file), TimeOf(file), Md5Hex(ReadBytes(file))};
}

}  // namespace

BuildStamp BuildStamp::Load(const fs::path& file) {
    BuildStamp stamp;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return stamp;
    const Json json = Json::parse(ReadBytes(file), nullptr, false);
    if (json.is_discarded() || !json.is_object() || json.value("format", 0) != kFormat) return stamp;
    try {
        stamp.files = json.at("files").get<std::set<std::string>>();
        stamp.content = json.value("content", std::string());
        for (const auto& [key, value] : json.at("outputs").items()) {
            Output output{value.at("recipe"), {}, value.at("size"), value.at("time"), value.at("md5")};
            for (const auto& [path, input] : value.at("inputs").items())
                output.inputs[path] = Input{input.at("size"), input.at("time"), input.at("md5")};
            stamp.outputs_[key] = std::move(output);
        }
    } catch (const Json::exception&) {
        return BuildStamp();
    }
    return stamp;
}

void BuildStamp::Save(const fs::path& file) const {
    Json outputs = Json::object();
    for (const auto& [key, output] : outputs_) {
        Json inputs = Json::object();
        for (const auto& [path, input] : output.inputs)
            inputs[path] = {{"size", input.size}, {"time", input.time}, {"md5", input.md5}};
        outputs[key] = {{"recipe", output.recipe},
                        {"inputs", inputs},
                        {"size", output.size},
                        {"time", output.time},
                        {"md5", output.md5}};
    }
    WriteIfChanged(
        file,
        Json{{"format", kFormat}, {"content", content}, {"files", files}, {"outputs", outputs}}.dump(1) +
            "\n");
}

const BuildStamp::Output* BuildStamp::UpToDate(const std::string& key, const fs::path& file,
                                               const std::string& recipe,
                                               const std::vector<fs::path>& inputs) {
    auto it = outputs_.find(key);
    std::error_code error;
    if (it == outputs_.end() || it->second.recipe != recipe || it->second.inputs.size() != inputs.size())
        return nullptr;
    Output& output = it->second;
    if (!fs::is_regular_file(file, error) || fs::file_size(file) != output.size ||
        TimeOf(file) != output.time)
        return nullptr;
    for (const auto& input : inputs) {
        auto recorded = output.inputs.find(input.string());
        if (recorded == output.inputs.end() || !fs::is_regular_file(input, error)) return nullptr;
        const auto size = fs::file_size(input);
        const auto time = TimeOf(input);
        if (size == recorded->second.size && time == recorded->second.time &&
            time + kRacyWindow < output.time)
            continue;
        if (size != recorded->second.size || Md5Hex(ReadBytes(input)) != recorded->second.md5) return nullptr;
        recorded->second.time = time;  // touched, not changed
    }
    return &output;
}

void BuildStamp::Record(const std::string& key, const fs::path& file, const std::string& recipe,
                        const std::vector<fs::path>& inputs, const std::string& md5) {
    Output output{recipe, {}, fs::file_size(file), TimeOf(file), md5};
    for (const auto& input : inputs) output.inputs[input.string()] = StampOf(input);
    outputs_[key] = std::move(output);
}

std::vector<std::string> BuildStamp::OutputKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, output] : outputs_) keys.push_back(key);
    return keys;
}

}  // namespace packer
