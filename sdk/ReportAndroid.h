#pragma once

#include <cstdint>
#include <string>

namespace sdk {

// One static wrapper per Java method of the analytics. They write no "调用安卓" line: the reporting manager
// logs every event itself, before it is sent.
class ReportAndroid {
public:
    static void OnEvent(const std::string& event_id, const std::string& label);
    static void OnEvent(const std::string& event_id, const std::string& label, std::int32_t n);
    static void OnEventDuration(const std::string& event_id, std::int32_t ms);
    static void OnEventDuration(const std::string& event_id, const std::string& label, std::int32_t ms);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label, std::int32_t n);
    static void TrackVideoStatic(std::int32_t type);
    // The one analytics call that does write its line.
    static void OnEventHomeApp();
    static void OnNewEvent(const std::string& eventId);
    static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    static void OnNewEventOnlyOnce(const std::string& eventId);
    static void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
};

}  // namespace sdk
