// A game save record from any text, read as the game model reads it: the record or an error of the file.
// Whatever is read is saved back unchanged: a save read and written again reads as the same record.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameData.h"
#include "platform/Record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::GameData saved;
    try {
        platform::ReadFields(nlohmann::json::parse(reinterpret_cast<const char*>(data),
                                                   reinterpret_cast<const char*>(data) + size),
                             saved);
    } catch (const std::exception&) {
        return 0;
    }
    const std::string written = nlohmann::json(saved).dump();
    game::GameData again;
    platform::ReadFields(nlohmann::json::parse(written), again);
    if (nlohmann::json(again).dump() != written) __builtin_trap();
    return 0;
}
