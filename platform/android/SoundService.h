#pragma once

namespace platform::android {

class Device;

// The Java methods of the native sound pool, over the device's pool.
class SoundService {
public:
    explicit SoundService(Device& device);
};

}  // namespace platform::android
