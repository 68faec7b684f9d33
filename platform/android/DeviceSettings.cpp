/*
 * Holds the device's settings as one JSON tree and guards each change to it. A file becomes text,
 * the text a parsed patch, and the patch is validated as a whole before it is merged, so a
 * rejected patch leaves the tree as it was. Plain answers are checked against the kinds registered
 * through DeclareAnswer, everything else against the built-in tree, which serves as both default
 * and schema. The typed readers at the end convert without checks of their own and rely on this
 * validation.
 */
#include "platform/android/DeviceSettings.h"

#include "platform/File.h"
#include "platform/JsonFits.h"
#include "platform/Log.h"

namespace platform::android {
namespace {

using json = DeviceSettings::Json;

// Every behaviour key with its value when no device file names it. The kinds of these values are also the
// kinds the files must use.
const char* const kBuiltIn = R"json({
  "answers": {},
  "onlineParams": {},
  "onlineParamsByAppVer": {},
  "clock": { "runSecondsAtStart": 0, "serverTimeAtStart": 0 },
  "launcher": { "gameName": "", "delay": 0.1 },
  "video": { "succeeds": true, "delay": 1.0, "reloadDelay": 2.0, "statusDelay": 0.5 },
  "interstitial": { "opens": true, "openDelay": 0.3, "closeDelay": 2.0 },
  "bigAds": { "result": 3, "delay": 0.5 },
  "order": {
    "starts": true, "outcome": "success", "errorMsg": "payment cancelled",
    "startDelay": 0.5, "payDelay": 1.5, "pollDelay": 0.2,
    "failedOrders": [], "fixOrders": [], "restoreOrders": [], "pushesRestore": false, "restorePushDelay": 1.0
  },
  "subscriptions": {},
  "login": { "code": 1, "userInfo": "", "delay": 0.5 },
  "countryCode": { "online": "", "delay": 0.3 },
  "assetPacks": { "paths": {}, "downloadFolder": "assets", "downloadDelay": 2.0 },
  "camera": { "result": 1, "delay": 0.5 },
  "sensitiveWords": { "words": [], "delay": 0.3 },
  "installedApps": [],
  "location": {
    "enabledByUser": true, "startDelay": 1.0, "latitude": 0.0, "longitude": 0.0, "altitude": 0.0,
    "horizontalAccuracy": 0.0, "verticalAccuracy": 0.0
  },
  "accelerometer": { "acceleration": [0.0, -1.0, 0.0] },
  "gyroscope": {
    "updateInterval": 0.0167, "attitude": [0.0, 0.0, 0.0], "gravity": [0.0, -1.0, 0.0],
    "rotationRate": [0.0, 0.0, 0.0], "rotationRateUnbiased": [0.0, 0.0, 0.0], "userAcceleration": [0.0, 0.0, 0.0]
  },
  "compass": { "headingAccuracy": 0.0, "magneticHeading": 0.0, "trueHeading": 0.0, "rawVector": [0.0, 0.0, 0.0] }
})json";

// The sensor readings that are vectors: three numbers each.
bool IsVector(const std::string& where) {
    // The dot keeps the section itself from matching. Any gyroscope key except updateInterval
    // counts as a vector, so a new scalar reading there needs its own exception.
    return where == "accelerometer.acceleration" || where == "compass.rawVector" ||
           (where.starts_with("gyroscope.") && where != "gyroscope.updateInterval");
}

// Parsed once, on first use. Reset copies this tree and Validate compares against it, so a key
// added to the text above gets its default and its kind check together.
const json& BuiltIn() {
    static const json builtIn = json::parse(kBuiltIn);
    return builtIn;
}

const json& OrderModel() {
    static const json model = {{"orderNo", ""}, {"prodId", ""}, {"platStatus", ""}, {"clientStatus", ""}};
    return model;
}

const json& SubscriptionModel() {
    static const json model = {{"iStatue", ""}, {"expiresDate", ""}};
    return model;
}

// Whole numbers are tested before numbers, since is_number() is true for both.
std::string KindName(const json& model) {
    if (model.is_object()) return "an object";
    if (model.is_boolean()) return "true or false";
    if (model.is_number_integer()) return "a whole number";
    if (model.is_number()) return "a number";
    if (model.is_string()) return "a text";
    return "an array";
}

// The way a default is written decides what files may say: video.delay is 1.0, so 2 and 2.5 both
// pass, while bigAds.result is 3, so 2.5 and even 3.0 are refused. A null matches no kind here.
bool SameKind(const json& model, const json& value) {
    if (model.is_object()) return value.is_object();
    if (model.is_boolean()) return value.is_boolean();
    if (model.is_number_integer()) return value.is_number_integer();
    if (model.is_number()) return value.is_number();
    if (model.is_string()) return value.is_string();
    return value.is_array();
}

// The one whole number read as 64 bits; the others are read as 32-bit ints.
bool FitsItsInt(const std::string& where, const json& value) {
    // get<std::int32_t>() would convert a larger number silently, so the range is checked here:
    // 3000000000 passes for clock.serverTimeAtStart but not for bigAds.result.
    return where == "clock.serverTimeAtStart" ? json_fits::NumberFits<std::int64_t>(value)
                                              : json_fits::NumberFits<std::int32_t>(value);
}

bool IsDelay(const std::string& key) {
    // Goes by name alone: "delay" matches exactly and "payDelay" by its ending. A new key named
    // this way must have a number as its default, because Entry reads it as a double.
    return key == "delay" || key.ends_with("Delay");
}

// Checks the keys of a patch against the model of its section. Unknown keys are only warned about: a file
// written for a later device should still load.
class Checker {
public:
    explicit Checker(std::string source) : source_(std::move(source)) {}

    // Walks the patch, not the model, so keys the patch leaves out are fine. It recurses through
    // Entry, building dotted names such as "video.delay" for the messages, and stops at the first
    // error.
    bool Object(const json& patch, const json& model, const std::string& path) {
        for (const auto& [key, value] : patch.items()) {
            const std::string where = path.empty() ? key : path + "." + key;
            if (!model.contains(key)) {
                Log::Warning("device file '" + source_ + "': unknown key '" + where + "' is ignored");
                continue;
            }
            if (!Entry(key, value, model.at(key), where)) return false;
        }
        return true;
    }

    // Returns false in every case, so a check can end in "return Fail(...)" or "ok || Fail(...)"
    // and record its message on the way.
    bool Fail(const std::string& where, const std::string& problem) {
        error = "device file '" + source_ + "': '" + where + "' " + problem;
        return false;
    }

    std::string error;

private:
    bool Entry(const std::string& key, const json& value, const json& model, const std::string& where) {
        // Sections with free keys come first: their built-in model is an empty object, so the
        // general path would report each of their keys as unknown.
        if (where == "onlineParams" || where == "onlineParamsByAppVer") return Map(value, where, nullptr);
        if (where == "assetPacks.paths")
            return Map(value, where, [&](const json& v, const std::string& w) {
                // A null passes because the merge then removes the entry an earlier file set.
                return v.is_string() || v.is_null() || Fail(w, "must be a text or null");
            });
        if (where == "subscriptions")
            return Map(value, where, [&](const json& v, const std::string& w) {
                return (v.is_object() || Fail(w, "must be an object")) && Object(v, SubscriptionModel(), w);
            });
        // Must precede the checks below, whose get calls throw on a wrong kind. It also refuses
        // null, which the merge would take as an order to delete the key; Value counts on the key
        // being there.
        if (!SameKind(model, value)) return Fail(where, "must be " + KindName(model));
        if (model.is_number_integer() && !FitsItsInt(where, value)) return Fail(where, "is out of range");
        if (IsDelay(key) && value.get<double>() < 0.0) return Fail(where, "must not be negative");
        if (where == "order.outcome") {
            const auto outcome = value.get<std::string>();
            if (outcome != "success" && outcome != "fail" && outcome != "none")
                return Fail(where, "must be \"success\", \"fail\" or \"none\"");
        }
        if (value.is_object()) return Object(value, model, where);
        if (IsVector(where) && value.size() != 3) return Fail(where, "must hold three numbers");
        if (value.is_array()) return Elements(value, where);
        return true;
    }

    template <class F>
    bool Map(const json& value, const std::string& where, F&& check) {
        // With nullptr as the check, any JSON value is accepted under any key. The constexpr
        // branch keeps the compiler from trying to call the nullptr.
        if (!value.is_object()) return Fail(where, "must be an object");
        if constexpr (!std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
            for (const auto& [key, v] : value.items())
                if (!check(v, where + "." + key)) return false;
        }
        return true;
    }

    bool Elements(const json& array, const std::string& where) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            const json& e = array[i];
            const std::string w = where + "[" + std::to_string(i) + "]";
            // The element kind follows from the path: arrays under "order." hold objects, vectors
            // numbers, installedApps 32-bit ids, and anything else texts. A new array of another
            // kind needs its own branch.
            if (where.starts_with("order.")) {
                if (!e.is_object()) return Fail(w, "must be an object");
                // Runs before Object, so even a key missing from the order model must hold a text;
                // Object would only warn about it.
                for (const auto& [key, v] : e.items())
                    if (!v.is_string()) return Fail(w + "." + key, "must be a text");
                if (!Object(e, OrderModel(), w)) return false;
            } else if (IsVector(where)) {
                if (!e.is_number()) return Fail(w, "must be a number");
            } else if (where == "installedApps") {
                if (!e.is_number_integer() || !json_fits::NumberFits<std::int32_t>(e))
                    return Fail(w, "must be a whole number of 32 bits");
            } else if (!e.is_string()) {
                return Fail(w, "must be a text");
            }
        }
        return true;
    }

    std::string source_;
};

std::string WithoutExceptionId(const std::string& what) {
    const auto end = what.find("] ");
    return what.starts_with("[json.exception.") && end != std::string::npos ? what.substr(end + 2) : what;
}

}  // namespace

DeviceSettings::DeviceSettings() : root_(BuiltIn()) {}

void DeviceSettings::Reset() {
    root_ = BuiltIn();
}

bool DeviceSettings::ApplyFile(const std::string& path, std::string& error) {
    std::string problem;
    const auto text = File::ReadAll(path, &problem, File::kSettingsLimit);
    if (!text) {
        error = "device file '" + path + "' cannot be read (" + problem + ")";
        return false;
    }
    return ApplyText(*text, path, error);
}

bool DeviceSettings::ApplyText(const std::string& text, const std::string& source, std::string& error) {
    json patch;
    try {
        patch = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number out of range (1e400)
        error = "device file '" + source + "': " + WithoutExceptionId(e.what());
        return false;
    }
    // The patch is still a local value up to here, so malformed text has not touched the settings.
    return Apply(patch, source, error);
}

bool DeviceSettings::Apply(const json& patch, const std::string& source, std::string& error) {
    if (!Validate(patch, source, error)) return false;
    // Objects merge key by key, so {"video": {"delay": 3}} leaves video.succeeds alone, but an
    // array replaces the earlier one whole: a second installedApps list is not appended to the
    // first. A null removes its key.
    root_.merge_patch(patch);
    return true;
}

bool DeviceSettings::Validate(const json& patch, const std::string& source, std::string& error) const {
    if (!patch.is_object()) {
        error = "device file '" + source + "': the top level must be a JSON object";
        return false;
    }
    if (patch.contains("answers") && !CheckAnswers(patch.at("answers"), source, error)) return false;
    Checker checker(source);
    json rest = patch;
    // The answers were checked above and have no keys in the built-in model, so leaving them in
    // would warn about each one. Only the copy loses them; Apply merges the full patch.
    rest.erase("answers");
    if (checker.Object(rest, BuiltIn(), "")) return true;
    error = checker.error;
    return false;
}

bool DeviceSettings::CheckAnswers(const json& answers, const std::string& source, std::string& error) const {
    const std::string prefix = "device file '" + source + "': 'answers";
    if (!answers.is_object()) {
        error = prefix + "' must be an object";
        return false;
    }
    for (const auto& [method, value] : answers.items()) {
        std::string problem;
        // CheckAnswer fails in two ways: with a problem text the value is wrong and the patch is
        // refused, while an empty text means the name has no declared kind, which only earns a
        // warning.
        if (CheckAnswer(method, value, problem)) continue;
        if (!problem.empty()) {
            error = prefix + "." + method + "' " + problem;
            return false;
        }
        Log::Warning(prefix + "." + method + "' names no plain query of the device and is ignored");
    }
    return true;
}

bool DeviceSettings::CheckAnswer(const std::string& method, const json& value, std::string& problem) const {
    auto it = answerKinds_.find(method);
    // The problem stays empty on purpose of the contract: both callers read that as an unknown
    // name.
    if (it == answerKinds_.end()) return false;
    // Null fits every declared kind and means the default, which Answer returns as R{}.
    if (value.is_null()) return true;
    switch (it->second) {
        case JavaType::Int:
            if (value.is_number_integer() && json_fits::NumberFits<std::int32_t>(value)) return true;
            problem = "must be a whole number of 32 bits";
            return false;
        case JavaType::Long:
            if (value.is_number_integer() && json_fits::NumberFits<std::int64_t>(value)) return true;
            problem = "must be a whole number";
            return false;
        case JavaType::Float:
            // Whole numbers pass too, so 2 is a valid answer for a float query.
            if (value.is_number()) return true;
            problem = "must be a number";
            return false;
        case JavaType::Bool:
            if (value.is_boolean()) return true;
            problem = "must be true or false";
            return false;
        case JavaType::String:
            if (value.is_string()) return true;
            problem = "must be a text or null";
            return false;
        default:
            problem = "is not a plain query";
            return false;
    }
}

void DeviceSettings::DeclareAnswer(const std::string& method, JavaType type) {
    // Kinds have to be declared before answers are applied, since a name without one gets no kind
    // check. Declaring a name again replaces its kind.
    answerKinds_[method] = type;
}

bool DeviceSettings::SetAnswer(const std::string& method, const json& value, std::string& error) {
    std::string problem;
    if (!CheckAnswer(method, value, problem)) {
        // An unknown name is an error here, unlike in a device file, where it is only warned
        // about.
        error =
            "answer '" + method + "' " + (problem.empty() ? "names no plain query of the device" : problem);
        return false;
    }
    // Stored directly, not merged, so a null stays in the tree as a null; Answer treats it like a
    // missing entry.
    root_["answers"][method] = value;
    return true;
}

JavaString DeviceSettings::TextOf(const std::string& section, const std::string& key) const {
    const json& map = root_.at(section);
    auto it = map.find(key);
    if (it == map.end() || it->is_null()) return std::nullopt;
    // dump() would put quotes around a text, so texts are returned raw; other values become their
    // JSON form, such as 5 to "5" and true to "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

const json& DeviceSettings::Value(const std::string& section, const std::string& key) const {
    // at() throws for a section or key that does not exist, so a misspelt name surfaces at once.
    // The reference points into the tree; do not keep it across Apply, SetAnswer or Reset.
    return root_.at(section).at(key);
}
double DeviceSettings::Seconds(const std::string& section, const std::string& key) const {
    // A delay given as the whole number 2 is read as 2.0.
    return Value(section, key).get<double>();
}
glm::vec3 DeviceSettings::Vector(const std::string& section, const std::string& key) const {
    const json& v = Value(section, key);
    // The three indexes exist because validation refuses a vector of any other length;
    // whole-number elements convert to float.
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}
bool DeviceSettings::Flag(const std::string& section, const std::string& key) const {
    return Value(section, key).get<bool>();
}
std::string DeviceSettings::Text(const std::string& section, const std::string& key) const {
    return Value(section, key).get<std::string>();
}
std::int32_t DeviceSettings::Int(const std::string& section, const std::string& key) const {
    // Relies on the 32-bit range check made when the patch was applied.
    return Value(section, key).get<std::int32_t>();
}
std::int64_t DeviceSettings::Long(const std::string& section, const std::string& key) const {
    // Use this for clock.serverTimeAtStart, the one key validated for 64 bits; Int could cut its
    // value short.
    return Value(section, key).get<std::int64_t>();
}

}  // namespace platform::android
