/*
 * Copies the rows of the first outlet component found on an object into a map by name, once, at
 * construction. Later changes to the outlet's list do not reach the map.
 */
#include "ui/OutletObjects.h"

#include "ui/IUIoutlet.h"

namespace ui {

OutletObjects::OutletObjects(platform::SceneObject* object) {
    if (!object) return;
    name_ = object->name();
    IUIoutlet* outlet = nullptr;
    for (const auto& component : object->components())
        if ((outlet = dynamic_cast<IUIoutlet*>(component.get()))) break;
    if (!outlet) {
        framework::CLog::Warning("[" + name_ + "]对象未挂载Outlet组件");
        return;
    }
    // A row that names a component or nothing fails the cast and is stored as null, so looking it
    // up returns null without a warning. Of repeated names, the first row stays.
    for (const OutletInfo& info : outlet->OutletInfos())
        objects_.emplace(info.Name, dynamic_cast<platform::SceneObject*>(info.Object.get()));
}

platform::SceneObject* OutletObjects::GetSceneObject(const std::string& name) const {
    auto it = objects_.find(name);
    if (it == objects_.end()) {
        framework::CLog::Warning("在[" + name_ + "]未找到SceneObject对象,请在UIOutlet中设置:" + name);
        return nullptr;
    }
    return it->second.get();
}

void OutletObjects::Dispose() {
    name_.clear();
    objects_.clear();
}

}  // namespace ui
