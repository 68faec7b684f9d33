#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/BaseConfig.h"
#include "framework/CLog.h"
#include "framework/TypeRegistration.h"
#include "framework/UnSerialization.h"
#include "framework/Utility.h"
#include "platform/Task.h"

namespace resources {
class ResourcesInfo;
}

namespace framework {

template <class T>
using ConfigTable = std::map<ConfigKey, T>;

// Reads configuration tables: text assets of the configuration package, each named after its record
// type's class name (ReadConfigList is given the name). Text before the first '[' (or '{' for the
// engine-JSON form) is skipped, so a byte-order mark or a header does not matter; JSON that is not a table
// raises the parser's error. Dictionary reads key rows by UniqueID and keep the first row of a key, logging
// "表[<table>]中有相同键(<key>)" for each later one. A missing table logs "配置文件不存在" + its name (but
// ReadConfigList answers none silently). Main thread only.
class ConfigRead {
public:
    static constexpr const char* configAssetbundle = "Data/Config";

    // Set: ReadConfigList reads the engine-JSON form; cleared by the module registry's shutdown.
    static inline bool IsUserEngineJson = false;
    // The loaded configuration package; every read takes its text asset from it.
    static inline std::shared_ptr<resources::ResourcesInfo> configRes;
    // Counts of the counting reads started and ended (never reset).
    static inline int requestedCount = 0;
    static inline int finishedCount = 0;

    // From the first '[': rows added to the dictionary (not cleared first). Counting.
    template <class T>
    static void readConfig(ConfigTable<T>& dictionary) {
        const std::string name = TypeShortName<T>();
        Counted count;
        const auto text = TableText(name, true, true);
        if (!text) return;
        AddRows(dictionary, ParseFrom(*text, '[').template get<std::vector<T>>(), name);
    }
    // From the first '{': the rows of {"Datas": [...]} added to the dictionary. Counting.
    template <class T>
    static void readConfigByEngineJson(ConfigTable<T>& dictionary) {
        const std::string name = TypeShortName<T>();
        Counted count;
        const auto text = TableText(name, true, true);
        if (!text) return;
        const auto table = UnSerialization<T>::FromJson(ParseFrom(*text, '{'));
        if (table.Datas) AddRows(dictionary, *table.Datas, name);
    }
    // The whole text, an array: the dictionary cleared, then filled.
    template <class T>
    static void ReloadConfig(ConfigTable<T>& dictionary) {
        const std::string name = TypeShortName<T>();
        dictionary.clear();
        const auto text = TableText(name, true, true);
        if (!text) return;
        AddRows(dictionary, nlohmann::json::parse(*text).template get<std::vector<T>>(), name);
    }
    // From the first '[': the list of rows.
    template <class T>
    static std::optional<std::vector<T>> readConfig() {
        const auto text = TableText(TypeShortName<T>(), false, true);
        if (!text) return std::nullopt;
        return ParseFrom(*text, '[').template get<std::vector<T>>();
    }
    // From the first '[': the first row (a table of one settings record), none when the array is empty.
    template <class T>
    static std::optional<T> readConfigV() {
        const auto text = TableText(TypeShortName<T>(), true, true);
        if (!text) return std::nullopt;
        auto rows = ParseFrom(*text, '[').template get<std::vector<T>>();
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }
    // From the first '{': one record.
    template <class T>
    static std::optional<T> readConfigVByEngineJson() {
        const auto text = TableText(TypeShortName<T>(), true, true);
        if (!text) return std::nullopt;
        return ParseFrom(*text, '{').template get<T>();
    }
    // The rows of the named table in the form IsUserEngineJson chooses; none, silently, when it is missing.
    template <class T>
    static std::optional<std::vector<T>> ReadConfigList(const std::string& name) {
        const auto text = TableText(name, false, false);
        if (!text) return std::nullopt;
        if (!IsUserEngineJson) return ParseFrom(*text, '[').template get<std::vector<T>>();
        return UnSerialization<T>::FromJson(ParseFrom(*text, '{')).Datas;
    }
    // The record-text form: pieces ended by '^', each stored whole under the text between its first ':' and
    // first ',' (quotes trimmed). A piece without a key is logged and skipped; a key twice raises. Counting.
    template <class T>
    static std::optional<std::map<ConfigKey, std::string>> readConfigB() {
        const std::string name = TypeShortName<T>();
        Counted count;
        const auto text = TableText(name, true, true);
        if (!text) return std::nullopt;
        return RecordTexts(*text, name);
    }
    // Completes once every counting read that started has ended; tested once a frame.
    static platform::Task<> waitLoadComplate();

    // The text from the first occurrence of the bracket on, parsed; raises the parser's error.
    static nlohmann::json ParseFrom(const std::string& text, char bracket);
    static std::map<ConfigKey, std::string> RecordTexts(const std::string& text, const std::string& name);

private:
    struct Counted {
        Counted() { ++requestedCount; }
        ~Counted() { ++finishedCount; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
    };

    // The text of the table asset; with checkPackage a missing package is logged first, with logMissing a
    // missing table.
    static std::optional<std::string> TableText(const std::string& name, bool checkPackage, bool logMissing);

    template <class T>
    static void AddRows(ConfigTable<T>& dictionary, std::vector<T> rows, const std::string& name) {
        for (auto& row : rows) {
            ConfigKey key = row.UniqueID();
            if (dictionary.contains(key)) {
                CLog::Error(Utility::Text::Format("表[{0}]中有相同键({1})", name, key));
                continue;
            }
            dictionary.emplace(std::move(key), std::move(row));
        }
    }
};

}  // namespace framework
