#pragma once

#include <memory>
#include <string>

#include "platform/Routine.h"
#include "resources/ResLoader.h"

namespace resources {

// The loader of a scene package: loads the scene again on every request, reports its progress and ends
// with exactly 1; its callers receive no resource info.
class SceneLoader : public ResLoader {
public:
    std::string sceneName;
    bool isAdditive = false;

    void Start() override;
    void LoadBundle() override;
    void Complete() override;

    platform::Routine LoadFromPackage();

private:
    static platform::Routine LoadRoutine(std::shared_ptr<SceneLoader> self);
};

}  // namespace resources
