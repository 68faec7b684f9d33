#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace platform {
struct FieldAccessor;
}

namespace ui {

// One named node of a 3D model.
struct ModelOutletInfo {
    std::string NodeName;
    platform::Ref<platform::Transform> transform;
    std::string path;  // as read from an object tree, until resolved
};

// The named nodes of a 3D model. The lookup map is built at first use and kept: later changes of the list
// are not seen.
class ModelOutlet : public platform::Behaviour {
public:
    std::vector<ModelOutletInfo> OutletInfos;

    const std::map<std::string, platform::Ref<platform::Transform>>& dicOutletInfo();
    // None for a name the model lacks; neither logs.
    platform::Transform* GetNode(const std::string& name);
    template <class T>
    T* GetComponent(const std::string& name) {
        platform::Transform* node = GetNode(name);
        return node ? node->gameObject().GetComponent<T>() : nullptr;
    }
    using Component::GetComponent;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    std::optional<std::map<std::string, platform::Ref<platform::Transform>>> m_dicOutletInfo;
};

}  // namespace ui
