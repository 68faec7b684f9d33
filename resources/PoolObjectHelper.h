#pragma once

namespace platform {
class SceneObject;
}

namespace resources {

// The scene-object work of the pools.
class PoolObjectHelper {
public:
    static void ReleaseUIForm(platform::SceneObject* object);
};

}  // namespace resources
