#pragma once

#include "platform/Behaviour.h"

namespace framework {

// Hides a debug-only scene object in release builds: at its first frame the object is switched off when the
// release-version flag is set, and on otherwise.
class ReleaseVerSwitch : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace framework
