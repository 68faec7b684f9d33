#include "sdk/IDFAHelper.h"

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/GlobalData.h"
#include "framework/UserDataPrefs.h"
#include "sdk/AppInfoManager.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKExtension.h"

namespace sdk {

bool IDFAHelper::RefreshIDFAEnterState() {
    const bool open = framework::SDKExtension::IsOpen(SDKOpenFunction::DesignMode, false);
    const bool online = AppInfoManager::GetOnlineConfigParams(kOnlineParamPrefix +
                                                              framework::AppSetting::MineGameName()) == "1";
    RefreshIDFAState();
    if (online && open) {
        framework::CLog::LogCode("IDFA:iDFAState=" + std::string(EnumName(iDFAState)));
        isIDFAEntranceOpen = iDFAState == IDFAState::NoOpenIDFA || iDFAState == IDFAState::NoReceiveAward;
        return isIDFAEntranceOpen;
    }
    framework::CLog::LogCode(online ? "IDFA:审核状态，不开启入口" : "IDFA:在线参数配置错误");
    return false;
}

void IDFAHelper::ClickIDFAEnterBtn() {
    ReportIDFAReward("Show");
}

IDFAState IDFAHelper::RefreshIDFAState() {
    const std::int32_t status = NativeTrackState();
    if (status == kTrackNoIdentifier) {
        iDFAState = IDFAState::NoIDFA;
        return iDFAState;
    }
    if (status == kTrackAllowed) {
        ReportIDFAReward("Open");
        framework::GlobalData::SetIDFAIsOpen(1);
        iDFAState = framework::GlobalData::IDFAReceiveAward() != 0 ? IDFAState::ReceiveAward
                                                                   : IDFAState::NoReceiveAward;
    } else {
        if (framework::GlobalData::IDFAIsOpen() == 1) ReportIDFAReward("Close");
        iDFAState = IDFAState::NoOpenIDFA;
        framework::GlobalData::SetIDFAIsOpen(0);
    }
    if (framework::GlobalData::IDFAReceiveAward() == 1) iDFAState = IDFAState::ReceiveAward;
    return iDFAState;
}

void IDFAHelper::ReceiveIDFAAward() {
    framework::GlobalData::SetIDFAReceiveAward(1);
    framework::UserDataPrefs::OnSave();
    iDFAState = IDFAState::ReceiveAward;
}

void IDFAHelper::ReportIDFAReward(const std::string& action) {
    ReportManager::OnEventOnlyOnce(kRewardEvent, action + "_" + framework::AppSetting::MineGameName());
}

void IDFAHelper::OnIDFAEntranceClick() {
    if (iDFAState != IDFAState::NoOpenIDFA) return;
    ReportIDFAReward("Click");
    if (NativeTrackState() == kTrackUndecided) {
        AppInfoManager::ShowAllowedUserATTrackStatic();
    } else {
        AppInfoManager::ShowPreferences();
    }
}

void IDFAHelper::MarkIDFAOpened() {
    if (iDFAState == IDFAState::NoReceiveAward) framework::GlobalData::SetIDFAIsOpen(1);
}

void IDFAHelper::Reset() {
    iDFAState = IDFAState::NoIDFA;
    isIDFAEntranceOpen = false;
    TrackState = nullptr;
}

std::int32_t IDFAHelper::NativeTrackState() {
    return TrackState ? TrackState() : AppInfoManager::GetATTrackStateStatic();
}

}  // namespace sdk
