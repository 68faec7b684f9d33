#include "sdk/IDriveEvaluateProcedure.h"

#include "framework/GlobalData.h"
#include "framework/UpdateManager.h"
#include "framework/UserDataPrefs.h"
#include "platform/Routine.h"
#include "sdk/AppUserManager.h"
#include "sdk/ReportManager.h"

namespace sdk {
namespace {

// The procedure is kept alive until the reward is granted, whatever the game does with its window meanwhile.
platform::Routine GrantLater(std::shared_ptr<IDriveEvaluateProcedure> procedure) {
    co_await platform::WaitForSecondsRealtime{IDriveEvaluateProcedure::kRewardDelay};
    procedure->SendReward();
}

}  // namespace

void IDriveEvaluateProcedure::StartDriveEvaluate(const std::string& styleCode) {
    if (styleCode == EvaluateDefine::EvaluateType3p4) {
        style = EvaluateStyle::new3Point4;
        rewardStars = 4;
    } else if (styleCode == EvaluateDefine::EvaluateType3p5) {
        style = EvaluateStyle::new3Point5;
        rewardStars = 5;
    }
    OpenDirveEvaluateUI();
}

void IDriveEvaluateProcedure::OnUserChoice(std::int32_t StarNum) {
    if (hasChosen) return;
    hasChosen = true;
    if (ReportManager* report = ReportManager::Instance())
        report->ReportEvent("jilihaoping", std::to_string(StarNum) + "X", 0);
    if (StarNum >= rewardStars) {
        AppUserManager::ShowEvaluate();
        platform::StartRoutine(&framework::UpdateManager::Instance(), GrantLater(shared_from_this()));
    }
    CloseDirveEvaluateUI();
    framework::GlobalData::SetIsShowEvaluate(1);
    framework::UserDataPrefs::OnSave();
}

}  // namespace sdk
