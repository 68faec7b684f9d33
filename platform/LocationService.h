#pragma once

namespace platform {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

const char* LocationServiceStatusName(LocationServiceStatus status);

// The last position the location service measured; timestamp in seconds since 1970.
struct LocationInfo {
    float latitude = 0.0f;
    float longitude = 0.0f;
    float altitude = 0.0f;
    float horizontalAccuracy = 0.0f;
    float verticalAccuracy = 0.0f;
    double timestamp = 0.0;
};

// The phone's location service, answered by the simulated phone's "location" settings. Start asks for the
// position: it runs once the phone's start delay of real time has passed, or fails at once when the user has
// not allowed it. Main thread only.
class LocationService {
public:
    static bool isEnabledByUser();
    static LocationServiceStatus status();
    static void Start();
    static void Stop();
    // Zero until the service runs.
    static LocationInfo lastData();
};

}  // namespace platform
