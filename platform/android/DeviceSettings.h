#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/android/JavaValue.h"

namespace platform::android {

// The simulated device's answers and behaviour, as device files give them. It starts from the built-in
// settings (every plain query at its Java default, the behaviour sections at their documented values); each
// file or text applied on top replaces the keys it names (JSON merge patch). A file with an error changes
// nothing.
class DeviceSettings {
public:
    using Json = nlohmann::ordered_json;

    DeviceSettings();

    void Reset();
    bool ApplyFile(const std::string& path, std::string& error);
    bool ApplyText(const std::string& text, const std::string& source, std::string& error);
    bool Apply(const Json& patch, const std::string& source, std::string& error);

    // The kind of each plain query read from "answers"; checked when answers are applied.
    void DeclareAnswer(const std::string& method, JavaType type);
    bool SetAnswer(const std::string& method, const Json& value, std::string& error);

    // The answer of a plain query; the kind's default when the settings give none.
    template <class R>
    R Answer(const std::string& method) const;

    // A value of a key-value section ("onlineParams"): texts as they are, other JSON as its text, none as
    // null.
    JavaString TextOf(const std::string& section, const std::string& key) const;

    // A key of a behaviour section; the built-in settings guarantee it is present and of its kind.
    const Json& Value(const std::string& section, const std::string& key) const;
    double Seconds(const std::string& section, const std::string& key) const;
    bool Flag(const std::string& section, const std::string& key) const;
    std::string Text(const std::string& section, const std::string& key) const;
    std::int32_t Int(const std::string& section, const std::string& key) const;
    std::int64_t Long(const std::string& section, const std::string& key) const;
    // A sensor reading of three numbers.
    glm::vec3 Vector(const std::string& section, const std::string& key) const;

    const Json& root() const { return root_; }

private:
    bool Validate(const Json& patch, const std::string& source, std::string& error) const;
    bool CheckAnswers(const Json& answers, const std::string& source, std::string& error) const;
    bool CheckAnswer(const std::string& method, const Json& value, std::string& problem) const;

    Json root_;
    std::map<std::string, JavaType> answerKinds_;
};

template <class R>
R DeviceSettings::Answer(const std::string& method) const {
    const Json& answers = root_.at("answers");
    auto it = answers.find(method);
    if (it == answers.end() || it->is_null()) return R{};
    if constexpr (std::is_same_v<R, JavaString>) {
        return it->template get<std::string>();
    } else {
        return it->template get<R>();
    }
}

}  // namespace platform::android
