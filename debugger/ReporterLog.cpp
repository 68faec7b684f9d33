/*
 * Maps engine log types to the viewer's own types, names and filter classes, and works out the
 * memory charge and scene name of its records.
 */
#include "debugger/ReporterLog.h"

namespace CommonGameModule::Debugger {

_LogType ToReporterType(platform::LogType type) {
    switch (type) {
        case platform::LogType::Error:
            return _LogType::Error;
        case platform::LogType::Assert:
            return _LogType::Assert;
        case platform::LogType::Warning:
            return _LogType::Warning;
        case platform::LogType::Exception:
            return _LogType::Exception;
        case platform::LogType::Log:
            break;
    }
    // A value outside the enum also ends here and counts as a plain log.
    return _LogType::Log;
}

const char* TypeName(_LogType type) {
    switch (type) {
        case _LogType::Error:
            return "Error";
        case _LogType::Assert:
            return "Assert";
        case _LogType::Warning:
            return "Warning";
        case _LogType::Exception:
            return "Exception";
        case _LogType::Log:
            break;
    }
    return "Log";
}

TypeClass ClassOf(_LogType type) {
    if (type == _LogType::Warning) return TypeClass::Warning;
    if (type == _LogType::Log) return TypeClass::Log;
    return TypeClass::Error;
}

// Goes by lead bytes alone and does not check the UTF-8: a one-byte, a three-byte and a four-byte
// character give 1 + 1 + 2 = 4 units. The bytes are read as unsigned, since a negative char would
// never reach 0xF0.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++units;  // every byte but a continuation starts a character
        if (c >= 0xF0) ++units;           // four-byte characters take a surrogate pair
    }
    return units;
}

// A missing text counts as empty: "Hi" without a stack trace gives 12 + 2 * 2 = 16.
float ReporterLog::GetMemoryUsage() const {
    const std::size_t units =
        (condition ? Utf16Length(*condition) : 0) + (stacktrace ? Utf16Length(*stacktrace) : 0);
    return static_cast<float>(12 + 2 * units);
}

std::string ReporterSample::GetSceneName(const std::vector<std::string>& scenes) const {
    if (loadedScene == kNoScene) return "AssetBundleScene";
    return loadedScene < scenes.size() ? scenes[loadedScene] : std::string();
}

}  // namespace CommonGameModule::Debugger
