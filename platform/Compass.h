#pragma once

#include <glm/vec3.hpp>

namespace platform {

// The phone's compass, answered by the simulated phone's "compass" settings. Off until enabled; its
// readings are zero while it is off. Headings in degrees, the raw vector in microtesla, the timestamp in
// seconds since 1970. Main thread only.
class Compass {
public:
    static bool enabled();
    static void SetEnabled(bool enabled);
    static float headingAccuracy();
    static float magneticHeading();
    static float trueHeading();
    static glm::vec3 rawVector();
    static double timestamp();
};

}  // namespace platform
