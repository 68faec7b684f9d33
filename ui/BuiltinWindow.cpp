/*
 * Copies built-in templates and finds their parts by name. A missing resource, a template that
 * cannot be built or an unknown outlet is logged and answered with null instead of an exception,
 * so callers have to test every pointer.
 */
#include "ui/BuiltinWindow.h"

#include <exception>
#include <optional>

#include "framework/CLog.h"
#include "platform/Instantiate.h"
#include "platform/Template.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/ui/RectTransform.h"
#include "ui/IUIoutlet.h"

namespace ui {

platform::SceneObject* BuiltinWindow::Instantiate(const char* path) {
    const auto asset = platform::Resources::Load<platform::TemplateAsset>(path);
    if (!asset) {
        framework::CLog::Error("内置资源[" + std::string(path) + "]未找到");
        return nullptr;
    }
    // Reading the template and copying it may both throw; either way the caller only sees null.
    try {
        const std::optional<platform::Template> original =
            platform::Template::FromJson(asset->source(), asset->json());
        return original ? platform::Instantiate(*original) : nullptr;
    } catch (const std::exception& e) {
        framework::CLog::Error("内置资源[" + std::string(path) + "]无法创建: " + e.what());
        return nullptr;
    }
}

BuiltinWindow::Outlets BuiltinWindow::OutletMap(const platform::SceneObject& object) {
    Outlets map;
    for (const auto& component : object.components())
        if (auto* outlet = dynamic_cast<IUIoutlet*>(component.get())) {
            // For a repeated name emplace keeps the first entry. An entry whose object is not a
            // SceneObject is stored as null.
            for (const OutletInfo& info : outlet->OutletInfos())
                map.emplace(info.Name, dynamic_cast<platform::SceneObject*>(info.Object.get()));
            // Only the first outlet component counts; later ones are ignored.
            break;
        }
    return map;
}

platform::SceneObject* BuiltinWindow::Outlet(const Outlets& outlets, const std::string& name) {
    auto it = outlets.find(name);
    if (it == outlets.end()) {
        framework::CLog::Error("未找到SceneObject对象,请在UIOutlet中设置:" + name);
        return nullptr;
    }
    // Can be null for a name that is listed but has no usable object; no error is logged then.
    return it->second.get();
}

void BuiltinWindow::Stretch(platform::SceneObject& object) {
    auto* rect = dynamic_cast<platform::RectTransform*>(&object.transform());
    // An object with a plain transform has no anchors and is left as it is.
    if (!rect) return;
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(1.0f));
    rect->SetOffsetMin(glm::vec2(0.0f));
    rect->SetOffsetMax(glm::vec2(0.0f));
}

}  // namespace ui
