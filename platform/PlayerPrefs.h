#pragma once

#include <string>

namespace platform {

// The engine's key-value preference store: one JSON file, "PlayerPrefs.json", in the persistent data
// folder, read on first use and written whole (atomically) by Save. Each key holds one value of one type;
// reading it as another type answers the default. A file that cannot be read is kept aside as
// "PlayerPrefs.json.corrupt" and the store starts empty. Main thread only; the game loop saves it at quit.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Non-finite values are not stored: the file could not hold them.
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file when something changed since it was read or last saved.
    static void Save();

    static std::string path();
    // Forgets what is in memory without saving, so that the next use reads the file again.
    static void Unload();
};

}  // namespace platform
