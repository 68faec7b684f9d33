/*
 * Fetches a table's text from the package in configRes and turns it into JSON or into a map of
 * record texts. The templates in the header call TableText first and stop when it answers none,
 * then pass the text to ParseFrom or RecordTexts. Until configRes is set, every read finds its
 * table missing.
 */
#include "framework/ConfigRead.h"

#include <stdexcept>

#include "framework/ResourcesBridge.h"
#include "platform/Printable.h"
#include "platform/ProcessState.h"

namespace framework {

QUELLMOOR_PROCESS_STATE(ConfigRead, [] {
    ConfigRead::configRes.reset();
    ConfigRead::IsUserEngineJson = false;
});

std::optional<std::string> ConfigRead::TableText(const std::string& name, bool checkPackage,
                                                 bool logMissing) {
    // Without a package a checked read logs two errors, this one and the missing table below.
    if (checkPackage && !configRes) CLog::Error("ResourcesInfo为NULL");
    auto text = configRes ? ResourcesBridge::Get().TextAsset(*configRes, name) : std::nullopt;
    if (!text && logMissing) CLog::Error("配置文件不存在" + name);
    return text;
}

nlohmann::json ConfigRead::ParseFrom(const std::string& text, char bracket) {
    // A text without the bracket leaves an empty view, on which parse raises its error.
    const auto start = text.find(bracket);
    const std::string_view from =
        start == std::string::npos ? std::string_view() : std::string_view(text).substr(start);
    return nlohmann::json::parse(from);
}

// Text after the last '^' is ignored. The piece {"ID":"7","n":1} is stored whole under the key 7:
// the text between the first ':' and the next ',' is "7", and its quotes are trimmed.
std::map<ConfigKey, std::string> ConfigRead::RecordTexts(const std::string& text, const std::string& name) {
    std::map<ConfigKey, std::string> records;
    std::size_t start = 0;
    for (auto end = text.find('^'); end != std::string::npos; end = text.find('^', start)) {
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const auto colon = piece.find(':');
        const auto comma = colon == std::string::npos ? std::string::npos : piece.find(',', colon + 1);
        std::string key =
            comma == std::string::npos ? std::string() : piece.substr(colon + 1, comma - colon - 1);
        const auto first = key.find_first_not_of('"');
        key = first == std::string::npos ? std::string()
                                         : key.substr(first, key.find_last_not_of('"') - first + 1);
        if (key.empty()) {
            CLog::Error("配置文件" + name + " 中数据[" + platform::Printable(piece) + "]不合法");
            continue;
        }
        // A repeated key abandons the whole table, unlike a piece without a key, which costs only
        // itself.
        if (!records.emplace(key, piece).second)
            throw std::runtime_error(
                Utility::Text::Format("表[{0}]中有相同键({1})", name, platform::Printable(key)));
    }
    return records;
}

// Counted raises finishedCount on every way out of a read, thrown errors included, so a failed
// read does not hold this up.
platform::Task<> ConfigRead::waitLoadComplate() {
    while (requestedCount != finishedCount) co_await platform::NextFrame{};
}

}  // namespace framework
