#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/TypeRegistration.h"
#include "platform/RecordMacros.h"
#include "ui/RedDotTriggerBase.h"

namespace ui {

// The mark on a trigger class: the game it belongs to and the kind of red dot it answers for.
class RedDotTrigger {
public:
    RedDotTrigger(std::string gameName, int redDotType)
        : gameName_(std::move(gameName)), redDotType_(redDotType) {}

    const std::string& GameName() const { return gameName_; }
    int RedDotType() const { return redDotType_; }

    struct MarkedType;

    // Every marked class, in the order the classes marked themselves.
    static const std::vector<MarkedType>& MarkedTypes() { return Types(); }

    template <class T>
    static bool Mark(std::string gameName, int redDotType) {
        Types().push_back({framework::TypeFullName<T>(), RedDotTrigger(std::move(gameName), redDotType),
                           [] { return std::make_unique<T>(); }});
        return true;
    }

private:
    static std::vector<MarkedType>& Types();

    std::string gameName_;
    int redDotType_;
};

// A marked trigger class as the red dot module finds it.
struct RedDotTrigger::MarkedType {
    std::string fullName;
    RedDotTrigger attribute;
    std::function<std::unique_ptr<RedDotTriggerBase>()> create;
};

inline std::vector<RedDotTrigger::MarkedType>& RedDotTrigger::Types() {
    static std::vector<MarkedType> types;
    return types;
}

}  // namespace ui

// Marks a trigger class, next to its definition, as answering the red-dot kind for the named game:
// QUELLMOOR_RED_DOT_TRIGGER(Quellmoor::UpgradeDot, "Quellmoor", 3);
#define QUELLMOOR_RED_DOT_TRIGGER(Class, gameName, redDotType)                               \
    [[maybe_unused]] static const bool QUELLMOOR_PP_CAT(quellmoorRedDotTrigger_, __LINE__) = \
        ::ui::RedDotTrigger::Mark<Class>(gameName, redDotType)
