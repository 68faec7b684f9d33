/*
 * Measures download speed over a sliding window of samples. Received bytes go into the newest
 * sample, and Update ages all samples by real time, drops those that have left the window and
 * periodically divides the remaining bytes by the time counted. The speed is zero whenever no
 * samples are left.
 */
#include "resources/DownloadCounter.h"

#include <algorithm>

#include "framework/GameFrameworkException.h"

namespace resources {
namespace {

void CheckIntervals(float updateInterval, float recordInterval) {
    if (updateInterval <= 0.0f) throw framework::GameFrameworkException("Update interval is invalid.");
    if (recordInterval <= 0.0f) throw framework::GameFrameworkException("Record interval is invalid.");
}

}  // namespace

DownloadCounterNode DownloadCounterNode::Create(std::int64_t downloadedLength) {
    DownloadCounterNode node;
    node.downloadedLength_ = downloadedLength;
    return node;
}

void DownloadCounterNode::Clear() {
    downloadedLength_ = 0;
    elapseSeconds_ = 0.0f;
}

DownloadCounter::DownloadCounter(float updateInterval, float recordInterval) {
    CheckIntervals(updateInterval, recordInterval);
    updateInterval_ = updateInterval;
    recordInterval_ = recordInterval;
    Reset();
}

void DownloadCounter::SetUpdateInterval(float seconds) {
    if (seconds <= 0.0f) throw framework::GameFrameworkException("Update interval is invalid.");
    updateInterval_ = seconds;
    // Existing samples were grouped by the old interval, so they are dropped and the speed reads 0
    // until new bytes are recorded and Update runs.
    Reset();
}

void DownloadCounter::SetRecordInterval(float seconds) {
    if (seconds <= 0.0f) throw framework::GameFrameworkException("Record interval is invalid.");
    recordInterval_ = seconds;
    Reset();
}

void DownloadCounter::Reset() {
    samples_.Clear();
    currentSpeed_ = 0.0f;
    accumulator_ = 0.0f;
    timeLeft_ = 0.0f;
}

// A sample collects the bytes of one update interval.
void DownloadCounter::RecordDownloadedLength(std::int64_t length) {
    if (length <= 0) return;
    auto last = samples_.Last();
    // With an interval of 1 second, a chunk arriving when the newest sample is 0.9 seconds old
    // joins it; at 1.0 a new sample starts.
    if (last != samples_.end() && last->ElapseSeconds() < updateInterval_) {
        last->AddDownloadedLength(length);
        return;
    }
    samples_.AddLast(DownloadCounterNode::Create(length));
}

void DownloadCounter::Update(float elapseSeconds, float realElapseSeconds) {
    // Idle time before the first sample is not counted, so it cannot dilute the average.
    if (samples_.Count() == 0) return;
    accumulator_ = std::min(accumulator_ + realElapseSeconds, recordInterval_);
    timeLeft_ -= realElapseSeconds;
    for (auto& sample : samples_) sample.Update(elapseSeconds, realElapseSeconds);
    // Samples are appended in order and age equally, so the oldest is in front and the loop can
    // stop at the first one still inside the window.
    while (samples_.Count() > 0 && samples_.First()->ElapseSeconds() >= recordInterval_)
        samples_.RemoveFirst();
    if (samples_.Count() == 0) {
        // Clears the speed at once instead of at the next refresh, and restarts the counted time
        // for the next burst.
        Reset();
        return;
    }
    if (timeLeft_ > 0.0f) return;
    std::int64_t total = 0;
    for (const auto& sample : samples_) total += sample.DownloadedLength();
    // For 1000 bytes recorded once and frames of 0.5 seconds, the first update gives 1000 / 0.5 =
    // 2000, the second 1000 / 1.0 = 1000.
    currentSpeed_ = accumulator_ > 0.0f ? static_cast<float>(total) / accumulator_ : 0.0f;
    // Adding instead of assigning carries any overshoot into the next period; after a long frame
    // the speed is refreshed on every update until the timer is positive again.
    timeLeft_ += updateInterval_;
}

}  // namespace resources
