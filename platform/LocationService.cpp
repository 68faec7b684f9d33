/*
 * Plays a location service out of the simulated phone's settings. No timer or thread moves it on:
 * the step from Initializing to Running is taken when status() is asked after the start delay has
 * passed. One static State holds the status and the real time it runs from, and lastData goes
 * through status() too, so a caller that only polls positions still sees the service come up.
 */
#include "platform/LocationService.h"

#include "platform/DateTime.h"
#include "platform/Time.h"
#include "platform/android/Device.h"

namespace platform {
namespace {

struct State {
    LocationServiceStatus status = LocationServiceStatus::Stopped;
    double runsAt = 0.0;

    static State& Get() {
        static State state;
        return state;
    }
};

const android::DeviceSettings& Settings() {
    return android::Device::Get().settings();
}

float Reading(const char* key) {
    return static_cast<float>(Settings().Seconds("location", key));
}

}  // namespace

const char* LocationServiceStatusName(LocationServiceStatus status) {
    switch (status) {
        case LocationServiceStatus::Stopped:
            return "Stopped";
        case LocationServiceStatus::Initializing:
            return "Initializing";
        case LocationServiceStatus::Running:
            return "Running";
        case LocationServiceStatus::Failed:
            return "Failed";
    }
    return "Stopped";
}

bool LocationService::isEnabledByUser() {
    return Settings().Flag("location", "enabledByUser");
}

LocationServiceStatus LocationService::status() {
    State& state = State::Get();
    if (state.status == LocationServiceStatus::Initializing && Time::realtimeSinceStartup() >= state.runsAt)
        state.status = LocationServiceStatus::Running;
    return state.status;
}

void LocationService::Start() {
    State& state = State::Get();
    // Asked before the current state is looked at, so a Start while running also ends in Failed
    // once the user has withdrawn the permission.
    if (!isEnabledByUser()) {
        state.status = LocationServiceStatus::Failed;
        return;
    }
    // A repeated Start leaves runsAt alone: begun at 10.0 with a delay of 2, the service runs from
    // 12.0 even if Start is called again at 11.0.
    if (status() == LocationServiceStatus::Running || state.status == LocationServiceStatus::Initializing)
        return;
    state.status = LocationServiceStatus::Initializing;
    state.runsAt = Time::realtimeSinceStartup() + Settings().Seconds("location", "startDelay");
}

void LocationService::Stop() {
    State::Get().status = LocationServiceStatus::Stopped;
}

LocationInfo LocationService::lastData() {
    if (status() != LocationServiceStatus::Running) return {};
    // Read afresh at each call and stamped with the present moment; dividing as double keeps the
    // fraction, so 1500 ms gives 1.5.
    return {Reading("latitude"),         Reading("longitude"),
            Reading("altitude"),         Reading("horizontalAccuracy"),
            Reading("verticalAccuracy"), static_cast<double>(DateTime::Now().milliseconds()) / 1000.0};
}

}  // namespace platform
