/*
 * Registers a red-dot trigger for the demo's Text_test2 kind; the counter alone can switch the dot
 * on, and below the threshold the base trigger's answer stands.
 */
#include "debugger/samples/RedDotTest2Trigger.h"

#include "debugger/TesrC.h"
#include "debugger/samples/GFCode/RedDotType.h"
#include "debugger/samples/RedDotGame.h"
#include "ui/RedDotTrigger.h"

QUELLMOOR_RED_DOT_TRIGGER(debugger::RedDotTest2Trigger, debugger::kRedDotGame,
                          static_cast<int>(GFCode::RedDotType::Text_test2));

namespace debugger {

bool RedDotTest2Trigger::ShowRedDot(const ui::RedDotArgsBase* args) {
    if (GameName::TesrC::I().RedDotTest2Count >= kThreshold) return true;
    return RedDotTriggerBase::ShowRedDot(args);
}

}  // namespace debugger
