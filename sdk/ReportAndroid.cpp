/*
 * Forwards analytics calls to static Java methods, one wrapper per argument list. All but
 * OnEventHomeApp go through the Report helper, which fixes the logging choice in one place.
 * Nothing here checks whether the SDK is switched off, so the caller must do that first.
 */
#include "sdk/ReportAndroid.h"

#include "sdk/AndroidClass.h"
#include "sdk/NativeCall.h"

namespace sdk {
namespace {

template <class... A>
void Report(platform::android::JavaClass& javaClass, const char* method, const A&... args) {
    // One empty name per argument: the array is sized from the parameter pack, so it follows the
    // argument count of each wrapper.
    std::array<std::string_view, sizeof...(A)> names{};
    NativeCall::Call(javaClass, method, NativeLine::Skip, names, args...);
}

}  // namespace

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label) {
    Report(AndroidClass::BaseActivityHelper(), "onEvent", event_id, label);
}
void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label, std::int32_t n) {
    // The Java method has the same name as in the two-argument form; only the argument list tells
    // them apart, so the integer must stay an integer.
    Report(AndroidClass::BaseActivityHelper(), "onEvent", event_id, label, n);
}
void ReportAndroid::OnEventDuration(const std::string& event_id, std::int32_t ms) {
    Report(AndroidClass::BaseActivityHelper(), "onEventDuration", event_id, ms);
}
void ReportAndroid::OnEventDuration(const std::string& event_id, const std::string& label, std::int32_t ms) {
    Report(AndroidClass::BaseActivityHelper(), "onEventDuration", event_id, label, ms);
}
void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    Report(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce", event_id, label);
}
void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label, std::int32_t n) {
    Report(AndroidClass::BaseActivityHelper(), "onEventOnlyOnce", event_id, label, n);
}
void ReportAndroid::TrackVideoStatic(std::int32_t type) {
    // This method lives on the ads class, not on the activity helper that the event wrappers use.
    Report(AndroidClass::AdsManagerTemplate(), "trackVideoStatic", type);
}
void ReportAndroid::OnEventHomeApp() {
    // Calls NativeCall directly because Report would suppress the line; with no arguments there
    // are no names to pass either.
    NativeCall::Call(AndroidClass::GameActHelper(), "onEventHomeApp", NativeLine::Write, {});
}
void ReportAndroid::OnNewEvent(const std::string& eventId) {
    Report(AndroidClass::BaseActivityHelper(), "onNewEvent", eventId);
}
void ReportAndroid::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    // The properties travel as one finished JSON text, which is not examined here.
    Report(AndroidClass::BaseActivityHelper(), "onNewEvent", eventId, jsonProperties);
}
void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId) {
    Report(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce", eventId);
}
void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    Report(AndroidClass::BaseActivityHelper(), "onNewEventOnlyOnce", eventId, jsonProperties);
}

}  // namespace sdk
