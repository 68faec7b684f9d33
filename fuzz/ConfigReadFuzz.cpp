// The configuration reader's modes over any text: records, or the parser's error, never anything else.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ConfigRead.h"
#include "platform/Log.h"

namespace fuzzconfig {

// The fields cover an integer, a text, a list and a floating-point number, so one input can meet a
// wrong type in each conversion.
struct Row : framework::BaseConfig {
    int id = 0;
    std::string name;
    std::vector<int> values;
    double weight = 0;
    QUELLMOOR_FIELDS(Row, id, name, values, weight)
    framework::ConfigKey UniqueID() const override { return id; }
};

}  // namespace fuzzconfig

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), platform::Log::MarkMainThread(), true);
    (void)quiet;
    using framework::ConfigRead;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Each mode has its own try, so a text refused as an array is still tried as an object and as
    // record texts.
    try {
        (void)ConfigRead::ParseFrom(text, '[').get<std::vector<fuzzconfig::Row>>();
    } catch (const std::exception&) {
    }
    try {
        (void)framework::UnSerialization<fuzzconfig::Row>::FromJson(ConfigRead::ParseFrom(text, '{'));
    } catch (const std::exception&) {
    }
    try {
        (void)ConfigRead::ParseFrom(text, '{').get<fuzzconfig::Row>();
    } catch (const std::exception&) {
    }
    // The catch is narrower here: an exception not derived from std::runtime_error, which includes
    // the JSON library's own, escapes and ends the run.
    try {
        (void)ConfigRead::RecordTexts(text, "Row");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
