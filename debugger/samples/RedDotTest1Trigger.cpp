/*
 * Registers a red-dot trigger for the demo's Text_test1 kind; the counter alone can switch the dot
 * on, and below the threshold the base trigger's answer stands.
 */
#include "debugger/samples/RedDotTest1Trigger.h"

#include "debugger/TesrC.h"
#include "debugger/samples/GFCode/RedDotType.h"
#include "debugger/samples/RedDotGame.h"
#include "ui/RedDotTrigger.h"

QUELLMOOR_RED_DOT_TRIGGER(debugger::RedDotTest1Trigger, debugger::kRedDotGame,
                          static_cast<int>(GFCode::RedDotType::Text_test1));

namespace debugger {

bool RedDotTest1Trigger::ShowRedDot(const ui::RedDotArgsBase* args) {
    if (GameName::TesrC::I().RedDotTest1Count >= kThreshold) return true;
    return RedDotTriggerBase::ShowRedDot(args);
}

}  // namespace debugger
