#pragma once

#include <string>

namespace sdk {

// A rule for one system permission: after how many home-screen entries and how much game time it may ask,
// read once from an online timing text "count_seconds", and how it asks.
class PermissionRequestBase {
public:
    virtual ~PermissionRequestBase() = default;

    int needOpenUICount = 2;
    float needGameTimes = 60.0f;
    bool isNeedRequestPermission = false;

    virtual int Priority() const { return 0; }
    virtual bool CheckCondition(int openHomeUITimes, float gameTimes) = 0;
    virtual void RequestPermission() = 0;
    virtual void ActivelyRequestPermission() {}

protected:
    // Takes the count and the seconds from the text; false (with a log line) when it is not of that form. A
    // count read before a failing seconds part stays.
    bool ParsingParams(const std::string& text);
    // The timing as it is stored: "count_seconds".
    std::string TimingText() const;
};

}  // namespace sdk
