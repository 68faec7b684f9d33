/*
 * Converts a rule's timing between its two number fields and the text "count_seconds", reporting a
 * malformed text through the log and a false result instead of an exception.
 */
#include "sdk/PermissionRequestBase.h"

#include <exception>
#include <vector>

#include "framework/CLog.h"
#include "framework/InvariantNumber.h"
#include "platform/Value.h"

namespace sdk {
namespace {

// Empty parts are kept: "3_" gives "3" and "", and a text without an underscore comes back whole
// as one part.
std::vector<std::string> SplitAtUnderscores(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('_', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

bool PermissionRequestBase::ParsingParams(const std::string& text) {
    const auto parts = SplitAtUnderscores(text);
    // Exactly one underscore is accepted, so "3_45_1" fails here before either field is touched.
    if (parts.size() != 2) {
        framework::CLog::LogCode("解析[" + text + "]参数失败，参数格式错误=");
        return false;
    }
    try {
        // "3_45.5" gives a count of 3 and 45.5 seconds.
        needOpenUICount = framework::InvariantNumber::ParseInt32(parts[0]);
        needGameTimes = static_cast<float>(framework::InvariantNumber::ParseDouble(parts[1]));
        return true;
    } catch (const std::exception& error) {
        framework::CLog::LogCode("解析参数失败，解析[" + text + "]时发生了异常", error.what());
        return false;
    }
}

std::string PermissionRequestBase::TimingText() const {
    return std::to_string(needOpenUICount) + "_" + platform::Value(needGameTimes).ToString();
}

}  // namespace sdk
