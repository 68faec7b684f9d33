/*
 * Holds typed preference values in one in-memory map that mirrors a JSON file. Getters, setters
 * and deletions go through Loaded, which reads the file at most once until Unload, while Save and
 * Unload take the state as it stands and never cause a read. Changes only mark the store dirty and
 * reach the disk with the next successful Save.
 */
#include "platform/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/File.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;

// `loaded` means that a read was attempted, not that it succeeded. `dirty` means there are changes
// that no Save has written yet.
struct Store {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;
};

Store& State() {
    static Store store;
    return store;
}

// The float as the shortest decimal that reads back as the same float, so the file shows 0.1, not
// 0.10000000149011612.
double ShortestDecimal(float value) {
    char text[32];
    // Both conversions ignore the locale, so the decimal mark is a point everywhere.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

std::optional<Value> ValueOf(const nlohmann::json& j) {
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_number_float()) {
        const auto f = static_cast<float>(j.get<double>());
        return std::isfinite(f) ? std::optional<Value>(f) : std::nullopt;
    }
    // Unsigned must be tested first, since is_number_integer is true for unsigned numbers as well.
    // 3000000000 is refused here rather than wrapped to a negative int.
    if (j.is_number_unsigned()) {
        const auto n = j.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    if (j.is_number_integer()) {
        const auto n = j.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    return std::nullopt;
}

// The problem with the text, or none when it is a valid store.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, Value>& into) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return std::string(e.what());
    }
    if (!root.is_object()) return std::string("not a JSON object");
    for (const auto& [key, member] : root.items()) {
        auto value = ValueOf(member);
        // One bad value rejects the whole text. Entries read before it are already in `into`, so
        // the caller passes a scratch map.
        if (!value) return "the value of '" + key + "' is not a 32-bit int, a float or a string";
        into.emplace(key, std::move(*value));
    }
    return std::nullopt;
}

void KeepAside(const std::string& file, const std::string& problem) {
    const std::string aside = file + ".corrupt";
    std::string renameError;
    // Moving the file away keeps a later Save from overwriting the only copy of the damaged data.
    const bool kept = File::Rename(file, aside, &renameError);
    Log::Error("PlayerPrefs: cannot read '" + file + "': " + problem + "; " +
               (kept ? "kept it as '" + aside + "'" : renameError) + ", starting with empty preferences.");
}

Store& Loaded() {
    Store& store = State();
    if (store.loaded) return store;
    // Set before the read, so that a failure is not repeated and logged again at every access.
    store.loaded = true;
    const std::string file = PlayerPrefs::path();
    if (!File::Exists(file)) return store;
    std::string error;
    const auto text = File::ReadAll(file, &error, File::kSettingsLimit);
    std::map<std::string, Value> values;
    // A failed read and a failed parse both end as a problem text and are handled alike.
    const auto problem = text ? Parse(*text, values) : std::optional<std::string>(error);
    if (problem) {
        KeepAside(file, *problem);
        return store;
    }
    store.values = std::move(values);
    return store;
}

// Replaces an earlier value whatever its type, and marks the store dirty even when the value is
// the same.
void Put(const std::string& key, Value value) {
    Store& store = Loaded();
    store.values[key] = std::move(value);
    store.dirty = true;
}

// The stored type must match exactly: an int 3 asked for as a float gives the default, not 3.0.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
    const Store& store = Loaded();
    const auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

std::string Serialise(const std::map<std::string, Value>& values) {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) root[key] = *i;
        // nlohmann writes a whole float with its point, as 3.0, so it is read back as a float and
        // not an int.
        if (const float* f = std::get_if<float>(&value)) root[key] = ShortestDecimal(*f);
        if (const std::string* s = std::get_if<std::string>(&value)) root[key] = *s;
    }
    // Text that is not valid UTF-8 is stored with replacement characters rather than failing the save.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // A refused value leaves any earlier one under the key in place.
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: the float for '" + key + "' is not a finite number and is not stored.");
        return;
    }
    Put(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = Loaded();
    // Deleting an absent key changes nothing, so it does not cause a write.
    if (store.values.erase(key) > 0) store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    store.values.clear();
    store.dirty = true;
}

void PlayerPrefs::Save() {
    // Uses State, not Loaded: a store that was never used has nothing to write and need not be
    // read.
    Store& store = State();
    if (!store.loaded || !store.dirty) return;
    std::string error;
    // On failure `dirty` stays set, so the next Save tries again.
    if (!File::CreateDirectories(Application::persistentDataPath(), &error) ||
        !File::WriteAllAtomic(path(), Serialise(store.values), &error)) {
        Log::Error("PlayerPrefs: " + error);
        return;
    }
    store.dirty = false;
}

std::string PlayerPrefs::path() {
    return Application::persistentDataPath() + "/PlayerPrefs.json";
}

void PlayerPrefs::Unload() {
    // A fresh Store has `loaded` false, which makes the next access read the file.
    State() = Store();
}

}  // namespace platform
