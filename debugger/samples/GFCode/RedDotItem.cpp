/*
 * Turns the kinds set in the scene into the integer ids of the inherited redDotTypes list, and
 * switches the dot object on or off when told to. An item without a dot object ignores the
 * refresh.
 */
#include "debugger/samples/GFCode/RedDotItem.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"

namespace GFCode {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<RedDotItem, platform::Behaviour>(
    "GFCode.RedDotItem", RedDotItem::ObjectTreeFields());

}  // namespace

std::vector<platform::FieldAccessor> RedDotItem::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(RedDotItem, redDotObj, dot_),
            platform::MemberField<RedDotItem>("redDots", &RedDotItem::redDots)};
}

platform::SceneObject* RedDotItem::redDotObj() const {
    platform::Transform* dot = dot_.get(*this);
    return dot ? &dot->gameObject() : nullptr;
}

void RedDotItem::SaveRedDotTyoes() {
    if (redDots.empty()) return;
    // Clearing first keeps repeated calls from piling up duplicates: Text_test1 and Text_test2
    // give 1, 2 each time.
    redDotTypes.clear();
    for (RedDotType kind : redDots) redDotTypes.push_back(static_cast<int>(kind));
}

void RedDotItem::RefreshRedDot(bool activeRedDot) {
    if (platform::SceneObject* dot = redDotObj()) dot->SetActive(activeRedDot);
}

}  // namespace GFCode
