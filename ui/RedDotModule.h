#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/GameFrameModule.h"
#include "framework/ModulePriority.h"
#include "platform/Ref.h"
#include "ui/RedDotItemBase.h"
#include "ui/RedDotTriggerBase.h"

namespace ui {

class RedDotArgsBase;

// Keeps the red-dot triggers of the running game, one per kind, and the items that display each kind; a
// notification refreshes the items whose answer changed.
class RedDotModule final : public framework::GameFrameModule {
public:
    int Priority() const override { return framework::ModulePriority::RedDotModule; }
    void Init() override;
    // Finds the marked trigger classes and makes those of the running game.
    void Start() override;
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}

    // Nothing for an absent list.
    void RegisterItem(const std::vector<int>* kinds, RedDotItemBase& item);
    void RegisterItem(int kind, RedDotItemBase& item);
    // Takes the item off the first kind's list that holds it.
    void UnregisterItem(const RedDotItemBase& item);

    // True at the first kind, in order, whose trigger answers true.
    bool IsShowRedDot(const std::vector<int>* kinds, const RedDotArgsBase* args);
    // False for a kind without a trigger.
    bool IsShowRedDot(int kind, const RedDotArgsBase* args);
    // Refreshes every living item of the kind whose answer differs from what it shows.
    void NotifyAll(int kind, const RedDotArgsBase* args);

    const std::map<int, std::unique_ptr<RedDotTriggerBase>>& triggers() const { return triggers_; }

private:
    std::map<int, std::unique_ptr<RedDotTriggerBase>> triggers_;
    std::map<int, std::vector<platform::Ref<RedDotItemBase>>> items_;
};

}  // namespace ui
