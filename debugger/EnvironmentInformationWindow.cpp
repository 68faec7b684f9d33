/*
 * Builds the label and text pairs that describe the application, anew at each call. Some values
 * are read from the settings, the global flags and the platform at that moment; the others are
 * fixed texts that do not follow the device. InformationText turns flags and numbers into text,
 * and ChannelName does so for the release channel.
 */
#include "debugger/EnvironmentInformationWindow.h"

#include "debugger/InformationText.h"
#include "framework/AppSetting.h"
#include "framework/GlobalData.h"
#include "platform/Application.h"
#include "platform/SystemInfo.h"

namespace debugger {

using platform::Application;
using platform::SystemInfo;
using T = InformationText;

namespace {

// The switch has no default, so a compiler can warn when a new enumerator has no case here.
std::string ChannelName(framework::EReleasePlatform platform) {
    switch (platform) {
        case framework::EReleasePlatform::RPAndroid:
            return "RPAndroid";
        case framework::EReleasePlatform::RPGoogle:
            return "RPGoogle";
        case framework::EReleasePlatform::RPIOS:
            return "RPIOS";
        case framework::EReleasePlatform::RPWebGL:
            return "RPWebGL";
    }
    // A value without a name above still shows something: its number, so 42 would read "42".
    return std::to_string(static_cast<int>(platform));
}

}  // namespace

// Facts the engine has no meaning for here (company, engine version, cloud project, build id, installer,
// sandbox, background running, focus) show an empty text.
std::vector<InformationRow> EnvironmentInformationWindow::Rows() const {
    // The release flag is the one DebuggerSystem::Start reads to switch the host off. Platform,
    // language, loading priority and the mobile, console and editor answers are literals, so a
    // build for another target needs them edited by hand.
    return {
        {"Product Name", framework::AppSetting::MineGameName()},
        {"Company Name", ""},
        {"Game Identifier", SystemInfo::applicationIdentifier()},
        {"正式包：", T::Bool(framework::GlobalData::IsReleaseVersion())},
        {"资源是否加密：", "是"},
        {"发布渠道：", ChannelName(framework::AppSetting::EPlatformType())},
        {"Application Version", Application::version()},
        {"Engine Version", ""},
        {"Platform", "Android"},
        {"System Language", "English"},
        {"Cloud Project Id", ""},
        {"Build Guid", ""},
        {"Target Frame Rate", T::Int(Application::targetFrameRate())},
        {"Internet Reachability", SystemInfo::internetReachability()},
        {"Background Loading Priority", "Normal"},
        {"Is Playing", T::Bool(Application::isPlaying())},
        {"Splash Screen Is Finished", T::Bool(true)},
        {"Run In Background", ""},
        {"Install Name", ""},
        {"Install Mode", ""},
        {"Sandbox Type", ""},
        {"Is Mobile Platform", T::Bool(true)},
        {"Is Console Platform", T::Bool(false)},
        {"Is Editor", T::Bool(false)},
        {"Is Focused", ""},
        {"Is Batch Mode", T::Bool(SystemInfo::isBatchMode())},
    };
}

}  // namespace debugger
