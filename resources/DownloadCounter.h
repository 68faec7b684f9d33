#pragma once

#include <cstdint>

#include "framework/GameFrameworkLinkedList.h"

namespace resources {

// The bytes received during one update interval, and the real time since that interval began.
class DownloadCounterNode {
public:
    static DownloadCounterNode Create(std::int64_t downloadedLength);

    std::int64_t DownloadedLength() const { return downloadedLength_; }
    float ElapseSeconds() const { return elapseSeconds_; }
    void AddDownloadedLength(std::int64_t length) { downloadedLength_ += length; }
    // Only real time counts.
    void Update(float /*elapseSeconds*/, float realElapseSeconds) { elapseSeconds_ += realElapseSeconds; }
    void Clear();

    bool operator==(const DownloadCounterNode& other) const = default;

private:
    std::int64_t downloadedLength_ = 0;
    float elapseSeconds_ = 0.0f;
};

// The download speed: bytes received during the last RecordInterval seconds over the time counted so far
// (at most that interval), refreshed every UpdateInterval seconds of real time.
class DownloadCounter {
public:
    // Intervals that are not positive raise "Update interval is invalid." or "Record interval is invalid.".
    DownloadCounter(float updateInterval, float recordInterval);

    float UpdateInterval() const { return updateInterval_; }
    void SetUpdateInterval(float seconds);
    float RecordInterval() const { return recordInterval_; }
    void SetRecordInterval(float seconds);
    // Bytes per second.
    float CurrentSpeed() const { return currentSpeed_; }

    void RecordDownloadedLength(std::int64_t length);
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown() { Reset(); }

private:
    void Reset();

    framework::GameFrameworkLinkedList<DownloadCounterNode> samples_;
    float updateInterval_ = 0.0f;
    float recordInterval_ = 0.0f;
    float currentSpeed_ = 0.0f;
    float accumulator_ = 0.0f;
    float timeLeft_ = 0.0f;
};

}  // namespace resources
