#pragma once

#include <string>

#include "platform/physics/PhysicsLayers.h"

namespace scenegen {

// The physics layers of the content's settings file, by name, as the game applies them at start-up.
class LayerNames {
public:
    explicit LayerNames(platform::PhysicsLayerSettings settings) : settings_(std::move(settings)) {}
    static LayerNames Read(const std::string& file);

    // The layer's number; an unknown name is an error.
    int operator()(const std::string& name) const;

private:
    platform::PhysicsLayerSettings settings_;
};

}  // namespace scenegen
