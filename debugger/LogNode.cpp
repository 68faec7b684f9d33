/*
 * Fills and resets pooled log records, so that one node can carry many messages in turn.
 */
#include "debugger/LogNode.h"

#include "framework/ReferencePool.h"
#include "platform/Time.h"

namespace debugger {

std::unique_ptr<LogNode> LogNode::Create(platform::LogType logType, const std::string& logMessage,
                                         const std::string& stackTrack) {
    // The pool may hand back a used node, so each field is assigned below.
    std::unique_ptr<LogNode> node = framework::ReferencePool::Acquire<LogNode>();
    node->LogTime = platform::DateTime::Now();
    node->LogFrameCount = platform::Time::frameCount();
    node->LogType = logType;
    node->LogMessage = logMessage;
    node->StackTrack = stackTrack;
    return node;
}

// A field added to the node needs a reset here too, or its old value survives reuse.
void LogNode::Clear() {
    LogTime = platform::DateTime();
    LogFrameCount = 0;
    LogType = platform::LogType::Log;
    LogMessage.clear();
    StackTrack.clear();
}

}  // namespace debugger
