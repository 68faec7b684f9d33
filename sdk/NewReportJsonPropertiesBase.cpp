/*
 * Builds one flat JSON object piece by piece: the call operators append members to a shared
 * buffer, and Finish wraps it in braces.
 */
#include "sdk/NewReportJsonPropertiesBase.h"

#include "framework/Json.h"
#include "platform/Log.h"

namespace sdk {

void ReportJsonWriter::Name(const char* name) {
    // An empty buffer means no member yet, so skipped properties leave no stray comma.
    if (!members_.empty()) members_ += ',';
    members_ += '"';
    // The name goes in unescaped, unlike a text value.
    members_ += name;
    members_ += "\":";
}

void ReportJsonWriter::operator()(const char* name, const std::string& text) {
    if (text.empty()) return;
    Name(name);
    framework::Json::WriteString(text, members_);
}

void ReportJsonWriter::operator()(const char* name, const std::optional<std::int32_t>& number) {
    if (!number) return;
    Name(name);
    members_ += std::to_string(*number);
}

std::string ReportJsonWriter::Finish() {
    if (members_.empty()) return {};
    return '{' + members_ + '}';
}

void ReportJsonWriter::LogFailure(const std::exception& error) {
    platform::Log::Error(std::string("上报数据类转换异常：") + error.what());
}

}  // namespace sdk
