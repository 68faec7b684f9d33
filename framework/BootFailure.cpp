/*
 * Logs the cause, then passes the same text to the subscribers of reported.
 */
#include "framework/BootFailure.h"

#include "framework/CLog.h"

namespace framework {

void BootFailure::Report(const std::string& cause) {
    CLog::Error("启动失败：" + cause);
    reported.Invoke(cause);
}

}  // namespace framework
