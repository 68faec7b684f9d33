#pragma once

#include <functional>
#include <string>

namespace platform {

enum class LogType { Log, Warning, Error, Assert, Exception };

// The engine's log: console, an optional file, and subscribers. Subscribers registered for the main
// thread see lines written on other threads once the main thread drains them (DrainMainThread).
class Log {
public:
    using Handler = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Write(LogType type, const std::string& message, const std::string& stackTrace = {});
    static void Info(const std::string& message) { Write(LogType::Log, message); }
    static void Warning(const std::string& message) { Write(LogType::Warning, message); }
    static void Error(const std::string& message) { Write(LogType::Error, message); }
    static void Exception(const std::string& message) { Write(LogType::Exception, message); }

    // Handlers run on the main thread (threaded = false) or on the writing thread (threaded = true).
    static int Subscribe(Handler handler, bool threaded = false);
    static void Unsubscribe(int id);

    static bool SetFile(const std::string& path);
    static void CloseFile();
    static void SetConsole(bool enabled);

    static void MarkMainThread();
    static bool IsMainThread();
    static void DrainMainThread();

    static const char* TypeName(LogType type);
};

}  // namespace platform
