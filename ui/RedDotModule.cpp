/*
 * Connects kinds of red dot, each answered by one trigger, to the items that show them. Init
 * empties both tables, Start creates the triggers whose mark names the running game, and items are
 * listed under each of their kinds. NotifyAll starts from one kind but asks about every kind an
 * item lists, so a dot stays lit while one of them still answers true.
 */
#include "ui/RedDotModule.h"

#include <algorithm>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"
#include "platform/Log.h"
#include "ui/RedDotTrigger.h"

namespace ui {

QUELLMOOR_REGISTER_TYPE(RedDotModule, framework::GameFrameModule);

void RedDotModule::Init() {
    // Items registered before this call are dropped too, so registration has to come after it.
    triggers_.clear();
    items_.clear();
    IsInited = true;
    platform::Log::Info("初始化RedDotModule完成");
    if (InitCallback) InitCallback();
}

void RedDotModule::Start() {
    const std::string game = framework::AppSetting::MineGameName();
    for (const RedDotTrigger::MarkedType& type : RedDotTrigger::MarkedTypes()) {
        platform::Log::Info(type.fullName);
        if (type.attribute.GameName() != game) continue;
        const int kind = type.attribute.RedDotType();
        // Marks are visited in the order they were made; a repeated kind only gives a warning, and
        // the assignment below destroys the earlier trigger and keeps the later one.
        if (triggers_.contains(kind))
            framework::CLog::Warning(
                framework::Utility::Text::Format("RedDotModule---注册红点触发器时，检测到有红点类型【{0}"
                                                 "】有重复的触发器，程序将使用最新的触发器",
                                                 kind));
        triggers_[kind] = type.create();
    }
}

void RedDotModule::RegisterItem(const std::vector<int>* kinds, RedDotItemBase& item) {
    if (!kinds) return;
    for (int kind : *kinds) RegisterItem(kind, item);
}

void RedDotModule::RegisterItem(int kind, RedDotItemBase& item) {
    items_[kind].emplace_back(&item);
}

void RedDotModule::UnregisterItem(const RedDotItemBase& item) {
    for (auto& [kind, list] : items_) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == &item; });
        if (it == list.end()) continue;
        list.erase(it);
        return;
    }
}

bool RedDotModule::IsShowRedDot(const std::vector<int>* kinds, const RedDotArgsBase* args) {
    if (!kinds) return false;
    for (int kind : *kinds)
        if (IsShowRedDot(kind, args)) return true;
    return false;
}

bool RedDotModule::IsShowRedDot(int kind, const RedDotArgsBase* args) {
    auto it = triggers_.find(kind);
    // args is null when an item checks itself in CheckRedDot, and NotifyAll passes its args to the
    // triggers of an item's other kinds as well, so a trigger must cope with both.
    return it != triggers_.end() && it->second && it->second->ShowRedDot(args);
}

void RedDotModule::NotifyAll(int kind, const RedDotArgsBase* args) {
    auto it = items_.find(kind);
    if (it == items_.end()) return;
    const auto items = it->second;  // refreshing may register or unregister items
    for (const auto& ref : items) {
        RedDotItemBase* item = ref.get();
        if (!item) continue;
        // For an item listing kinds 3 and 5, a notification for 3 whose trigger now answers false
        // still gives true while 5 does.
        const bool show = IsShowRedDot(&item->redDotTypes, args);
        if (show == item->lastShow) continue;
        item->RefreshRedDot(show);
        item->lastShow = show;
    }
}

}  // namespace ui
