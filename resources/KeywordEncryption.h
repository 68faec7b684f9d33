#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Routine.h"

namespace resources {

// The keyword name table: replacement folder names for packaged files of a game. The table file is a
// packaged file enciphered with the general key, one "name|replacement" a line. A name without an entry
// stands for itself, also before the table is loaded.
class KeywordEncryption {
public:
    static std::string GetValue(const std::string& name);
    // Reads the table file of the streaming-assets folder and fills the table; run once by the version
    // module.
    static platform::Routine LoadKeywords();
    // The table file's locator: packaged-assets folder + "/" + platform folder + "/" + the table's name.
    static std::string TablePath();
    // Adds the lines of a deciphered table: exactly two "|"-separated parts; the first line for a name wins;
    // the replacement is trimmed of blanks and line ends, the name taken as it stands.
    static void AddEntries(std::string_view text);
    // Deciphers the table file's bytes and adds its lines; raises the decipher's error for damaged bytes.
    static void AddEnciphered(const std::vector<std::uint8_t>& bytes);
    // Empties the table (a fresh process, tests).
    static void Clear();

private:
    static std::map<std::string, std::string>& Table();
};

}  // namespace resources
