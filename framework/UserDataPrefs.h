#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/UserVariable.h"

namespace framework {

// The framework's preference store: key texts to entries with a text, an integer and a float slot, loaded
// once from "UserData.txt" in the user-data folder and written back whole on OnSave. Before OnInit every
// getter answers its default and the setters and OnSave do nothing.
class UserDataPrefs {
public:
    static void OnInit();
    static void OnSave();

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // An absent text or an empty key stores nothing.
    static void SetString(const std::string& key, const std::optional<std::string>& text);
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static std::string FilePath();
    // Back to the state of a fresh process (tests).
    static void Reset();

private:
    template <class V>
    static void SetValue(const std::string& key, const V& value);
    static const UserVariable* Find(const std::string& key);
    static void Load();

    static inline std::optional<std::map<std::string, UserVariable>> userVariables_;
    static inline bool isInitialized_ = false;
};

}  // namespace framework
