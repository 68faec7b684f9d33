// An input script from any text: a script in playing order or InputScriptError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto script =
            platform::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
        double previous = 0.0;
        for (const auto& step : script.steps()) {
            if (step.at < previous) __builtin_trap();
            previous = step.at;
        }
    } catch (const platform::InputScriptError&) {
    }
    return 0;
}
