#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"

namespace resources {

// Idle scene objects by name, made from built-in templates on a miss.
class SceneObjectPool {
public:
    static SceneObjectPool& GetInstance();

    // An idle object of the name, switched on and moved there; or a new copy of the built-in template
    // folder + name, named name. Null when there is no such template.
    platform::SceneObject* GetObj(const std::string& name, const glm::vec3& position,
                                  const std::string& folder);
    // Switches the object off and keeps it for the next GetObj of its name.
    void RecycleObj(platform::SceneObject* object);

private:
    std::map<std::string, std::vector<platform::Ref<platform::SceneObject>>> idle_;
    std::map<std::string, platform::Template> templates_;
};

}  // namespace resources
