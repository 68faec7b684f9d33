#include "sdk/SDKExtension.h"

namespace framework {

bool SDKExtension::IsOpen(sdk::SDKOpenFunction function, bool refresh) {
    return sdk::VexoSDKManager::Instance().GetSDKOpenFunctionState(function, refresh);
}

void SDKExtension::BindFunctionBtn(sdk::SDKOpenFunction function,
                                   std::vector<sdk::VexoSDKManager::FunctionButton> buttons) {
    sdk::VexoSDKManager::Instance().BindFunctionBtn(function, std::move(buttons));
}

void SDKExtension::BindFunctionBtn(sdk::SDKOpenFunction function,
                                   sdk::VexoSDKManager::FunctionButton button) {
    sdk::VexoSDKManager::Instance().BindFunctionBtn(function, {std::move(button)});
}

}  // namespace framework
