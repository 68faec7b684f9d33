#pragma once

#include <vector>

#include "sdk/SDKOpenFunction.h"
#include "sdk/VexoSDKManager.h"

namespace framework {

// The public face of the SDK feature switches, for the framework and the game.
class SDKExtension {
public:
    static bool IsOpen(sdk::SDKOpenFunction function, bool refresh);
    static void BindFunctionBtn(sdk::SDKOpenFunction function,
                                std::vector<sdk::VexoSDKManager::FunctionButton> buttons);
    static void BindFunctionBtn(sdk::SDKOpenFunction function, sdk::VexoSDKManager::FunctionButton button);
};

}  // namespace framework
