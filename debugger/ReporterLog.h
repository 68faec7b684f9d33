#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace CommonGameModule::Debugger {

// A message's type, numbered as the engine numbers its log types.
enum class _LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
enum class ReportView { None = 0, Logs = 1, Info = 2, Snapshot = 3, GameCustom = 4 };
enum class DetailView { None = 0, StackTrace = 1, Graph = 2 };

_LogType ToReporterType(platform::LogType type);
const char* TypeName(_LogType type);

// The type classes the counters and filters go by: a warning, a plain log, or (every other type) an error.
enum class TypeClass { Log, Warning, Error };
TypeClass ClassOf(_LogType type);

// One message of the log viewer. Texts are shared between entries with equal texts.
struct ReporterLog {
    int count = 1;
    _LogType logType = _LogType::Log;
    std::shared_ptr<const std::string> condition;
    std::shared_ptr<const std::string> stacktrace;
    int sampleId = 0;

    ReporterLog CreateCopy() const { return *this; }
    // Bytes charged for the entry: 12 plus two per UTF-16 unit of its texts.
    float GetMemoryUsage() const;
};

// The state of the game when a message was added.
struct ReporterSample {
    static constexpr std::uint8_t kNoScene = 255;

    float time = 0.0f;
    std::uint8_t loadedScene = kNoScene;
    float memory = 0.0f;
    float fps = 0.0f;
    std::string fpsText;

    // The name kept for the scene index, or "AssetBundleScene" for none.
    std::string GetSceneName(const std::vector<std::string>& scenes) const;
    // Bytes counted per sample.
    static int MemSize() { return 13; }
};

// UTF-16 units of a UTF-8 text.
std::size_t Utf16Length(const std::string& text);

}  // namespace CommonGameModule::Debugger
