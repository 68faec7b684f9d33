/*
 * Resets one of two counters on the shared TesrC instance, then has red dots evaluated again. The
 * reset comes first, so that a check reading the counter sees 0.
 */
#include "debugger/samples/RedDotTest.h"

#include "debugger/TesrC.h"
#include "debugger/samples/GFCode/RedDotType.h"
#include "framework/GameFrameEntry.h"
#include "platform/ComponentRegistry.h"
#include "ui/RedDotModule.h"

namespace debugger {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<RedDotTest, platform::Behaviour>(
    "debugger.RedDotTest", RedDotTest::ObjectTreeFields());

}  // namespace

std::vector<platform::FieldAccessor> RedDotTest::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(RedDotTest, mydoItem, item_)};
}

void RedDotTest::OnMouseDown() {
    GameName::TesrC::I().RedDotTest1Count = 0;
    if (GFCode::RedDotItem* item = mydoItem()) item->CheckRedDot();
}

void RedDotTest::ClickUI() {
    GameName::TesrC::I().RedDotTest2Count = 0;
    // Addresses items by kind and needs no reference to them, unlike OnMouseDown, which checks
    // just the one linked item.
    framework::GameFrameEntry::GetModule<ui::RedDotModule>().NotifyAll(
        static_cast<int>(GFCode::RedDotType::Text_test2), nullptr);
}

}  // namespace debugger
