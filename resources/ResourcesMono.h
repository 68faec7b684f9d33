#pragma once

#include "platform/Behaviour.h"

namespace resources {

// The resources module's host on a scene object that survives scene loads; the asset loaders' routines run
// on it.
class ResourcesMono : public platform::Behaviour {
public:
    void Awake() override;
};

}  // namespace resources
