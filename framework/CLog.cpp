/*
 * Turns the values given to the logging templates into one line and passes it to the engine's log.
 * The show-log switch is tested in the header's templates before any joining, so the functions
 * here write whatever reaches them.
 */
#include "framework/CLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/ProcessState.h"

namespace framework {

QUELLMOOR_PROCESS_STATE(CLog, [] { CLog::SetIsShowLog(true); });

// No separator follows the prefix: "p:" with the values "x" and null gives "p:x, null".
std::string CLog::ObjectsToString(std::span<const Value> values, const std::optional<std::string>& prefix) {
    std::string line = prefix.value_or("");
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ", ";
        line += values[i].isNull() ? "null" : values[i].ToString();
    }
    return line;
}

std::string CLog::HexColour(const platform::Color& color) {
    // Clamping keeps each channel at two digits, so six digits and the terminator fit the buffer;
    // 0.5 becomes 127.5, rounds to 128 and prints as 80.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return buffer;
}

std::string CLog::Coloured(const platform::Color& color, const std::string& text) {
    return "<color=#" + HexColour(color) + ">" + text + "</color>";
}

void CLog::Info(const std::string& line) {
    platform::Log::Info(line);
}
void CLog::WarningLine(const std::string& line) {
    platform::Log::Warning(line);
}
void CLog::ErrorLine(const std::string& line) {
    platform::Log::Error(line);
}

}  // namespace framework
