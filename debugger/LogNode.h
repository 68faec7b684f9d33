#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/IReference.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

namespace debugger {

// One message the console window captured; a reusable object of the reference pool.
class LogNode : public framework::IReference {
public:
    // A node from the reference pool, filled with the local time, the frame count and the arguments.
    static std::unique_ptr<LogNode> Create(platform::LogType logType, const std::string& logMessage,
                                           const std::string& stackTrack);
    void Clear() override;

    platform::DateTime LogTime;
    std::int64_t LogFrameCount = 0;
    platform::LogType LogType = platform::LogType::Log;
    std::string LogMessage;
    std::string StackTrack;
};

}  // namespace debugger
