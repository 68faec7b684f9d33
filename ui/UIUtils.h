#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "ui/EUIAnim.h"

namespace ui {

// Window animations and list refreshing.
class UIUtils {
public:
    // Starts the animation's tweens and waits its time in game time; the tweens run on by themselves. A
    // missing target, None, Customize or an unknown code end at once.
    static platform::Routine ObjectAnim(platform::Ref<platform::SceneObject> target, EUIAnim anim,
                                        float time);

    // Refreshes the items that have data and shows them, hides the rest, and creates items for the data
    // beyond the last item. TItem is a UI object held by a shared pointer.
    template <class TItem, class TData>
    static void RefreshList(const std::vector<std::shared_ptr<TItem>>& items, const std::vector<TData>& datas,
                            const std::function<void(TItem&, const TData&)>& refresh,
                            const std::function<void(const TData&)>& create) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            TItem& item = *items[i];
            if (i < datas.size()) {
                if (refresh) refresh(item, datas[i]);
                if (item.sceneObject) item.sceneObject->SetActive(true);
            } else if (item.sceneObject) {
                item.sceneObject->SetActive(false);
            }
        }
        for (std::size_t i = items.size(); i < datas.size(); ++i)
            if (create) create(datas[i]);
    }
};

}  // namespace ui
