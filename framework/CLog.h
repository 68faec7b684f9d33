#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <string>

#include "platform/Color.h"
#include "platform/Value.h"

namespace framework {

// The system's log front: joins its values with ", " ("null" for an absent value) and writes one line to the
// engine's log. Everything but errors is dropped while the show-log switch is off.
class CLog {
public:
    using Value = platform::Value;

    static constexpr const char* kGameFilter = "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"MyGame\"}";
    static constexpr const char* kCodeFilter = "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"Code\"}";

    template <class... A>
    static void Log(const A&... values) {
        if (IsShowLog()) Info(Join(values...) + kGameFilter);
    }
    template <class... A>
    static void LogCode(const A&... values) {
        if (IsShowLog()) Info(Join(values...) + kCodeFilter);
    }
    template <class... A>
    static void LogByColor(const platform::Color& color, const A&... values) {
        if (IsShowLog()) Info(Coloured(color, Join(values...)) + kGameFilter);
    }
    template <class... A>
    static void LogCodeByColor(const platform::Color& color, const A&... values) {
        if (IsShowLog()) Info(Coloured(color, Join(values...)) + kCodeFilter);
    }
    template <class... A>
    static void LogProcedure(const A&... values) {
        if (IsShowLog()) Info("<color=#F1EB0C>[Procedure:]" + Join(values...) + "</color>");
    }
    template <class... A>
    static void Sys(const A&... values) {
        if (IsShowLog()) Info("<color=#FF8000>[SYS:]" + Join(values...) + "</color>");
    }
    template <class... A>
    static void NetLog(const A&... values) {
        if (IsShowLog()) Info("<color=#D95BA5>[NetWork:]" + Join(values...) + "</color>");
    }
    template <class... A>
    static void Warning(const A&... values) {
        if (IsShowLog()) WarningLine(Join(values...));
    }
    template <class... A>
    static void Error(const A&... values) {
        ErrorLine(Join(values...));
    }

    static bool IsShowLog() { return showLog_.load(std::memory_order_relaxed); }
    static void SetIsShowLog(bool show) { showLog_.store(show, std::memory_order_relaxed); }

    // The joining step: the prefix (when present), then each value's text or "null", separated by ", ".
    static std::string ObjectsToString(std::span<const Value> values, const std::optional<std::string>& prefix = {});
    // "<color=#RRGGBB>" + text + "</color>", each channel clamped to 0..1 and rounded to the nearest of 0..255.
    static std::string Coloured(const platform::Color& color, const std::string& text);
    static std::string HexColour(const platform::Color& color);

private:
    template <class... A>
    static std::string Join(const A&... values) {
        const Value array[] = {Value(values)..., Value()};
        return ObjectsToString(std::span<const Value>(array, sizeof...(A)));
    }
    static void Info(const std::string& line);
    static void WarningLine(const std::string& line);
    static void ErrorLine(const std::string& line);

    static inline std::atomic<bool> showLog_{true};
};

}  // namespace framework
