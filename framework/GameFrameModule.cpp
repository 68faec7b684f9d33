/*
 * Registers the module base type and defines its virtual destructor.
 */
#include "framework/GameFrameModule.h"

#include "framework/TypeRegistration.h"

namespace framework {

QUELLMOOR_REGISTER_TYPE(GameFrameModule, void);

GameFrameModule::~GameFrameModule() = default;

}  // namespace framework
