#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class SceneObject;

// The tree of a live object in the form ObjectTreeReader reads, each component written through its declared
// fields (children and components marked for destruction are left out). Throws ObjectTreeError naming the
// component whose type is not registered.
class ObjectTreeWriter {
public:
    static nlohmann::json Write(const SceneObject& object);
};

}  // namespace platform
