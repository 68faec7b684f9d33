/*
 * Copies the compiled-in package identifier into AppSetting for other code to read, then logs it.
 */
#include "framework/AppBuildVersion.h"

#include <string>

#include "framework/AppSetting.h"
#include "platform/Log.h"

namespace framework {

void AppBuildVersion::ShowAppBuildVersion() {
    AppSetting::appBuildTestApkVer = m_AppBuildTestApkVer;
    platform::Log::Info(std::string("App打包版本：") + m_AppBuildTestApkVer);
}

}  // namespace framework
