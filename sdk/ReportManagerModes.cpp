// The reporting manager's game start, game modes and play-time timers.

#include <algorithm>
#include <charconv>
#include <optional>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/TimeModule.h"
#include "platform/Log.h"
#include "sdk/AdsManager.h"
#include "sdk/CashDataUtility.h"
#include "sdk/ReportDefine.h"
#include "sdk/ReportManager.h"

namespace sdk {
namespace {

// Gives the empty string for a value that is none of the enumerators, which a cast from a number
// can produce. StartGameModel tests for it, and ParseModel compares against these same names.
const char* ModelName(framework::MineGameModel mode) {
    switch (mode) {
        case framework::MineGameModel::None:
            return "None";
        case framework::MineGameModel::LevelModel:
            return "LevelModel";
        case framework::MineGameModel::InterminableModel:
            return "InterminableModel";
        case framework::MineGameModel::PVPModel:
            return "PVPModel";
        case framework::MineGameModel::Customize:
            return "Customize";
    }
    return "";
}

// A mode read from its name or its number, as the enumeration's parser reads it.
std::optional<framework::MineGameModel> ParseModel(const std::string& text) {
    // Names are tried first, over the values 0 to 4, and must match exactly, case included. An
    // enumerator with a value beyond 4 would not be found by its name.
    for (int value = 0; value <= 4; ++value) {
        const auto mode = static_cast<framework::MineGameModel>(value);
        if (text == ModelName(mode)) return mode;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over: +3
    // reads as 3.
    if (begin != end && *begin == '+') ++begin;
    std::int32_t number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole text must be a number that fits 32 bits: an empty text, a lone plus, 3a and
    // 99999999999 all give no mode.
    if (begin == end || error != std::errc() || stop != end) return std::nullopt;
    // The number is not checked against the enumerators, so 9 is returned as a mode that has no
    // name.
    return static_cast<framework::MineGameModel>(number);
}

}  // namespace

void ReportManager::StartMineGame() {
    // Loaded before anything below reads or changes the stored data.
    CashDataUtility::LoadCashData();
    const std::string game = framework::AppSetting::MineGameName();
    OnEvenToOnlyOnce(ReportDefine::playpeople, game);
    if (isUseNewReport()) {
        auto first = GetNewReportJsonData<start_first>(true, false);
        auto started = GetNewReportJsonData<start>(true, false);
        auto& global = CashDataUtility::SDKGlobalCashData();
        // The stored name is read before the next line replaces it: after game A, starting B
        // reports A as the last game and stores B. Starting B again reports B.
        started->game_name_last = global.lastGameName;
        global.lastGameName = started->game_name;
        auto& played = global.GameIsplayed;
        // Each game is listed once, so the size is the number of different games played, this one
        // included: with A and B stored, starting B gives 2 and starting C gives 3.
        if (std::find(played.begin(), played.end(), started->game_name) == played.end())
            played.push_back(started->game_name);
        first->game_total = static_cast<std::int32_t>(played.size());
        OnNewEventOnlyOnce(*first);
        OnNewEvent(*started);
        // One save after both changes to the global data, the last game's name and the list of
        // games.
        CashDataUtility::SaveGlobalCashData();
    }
    // An earlier game's timer goes without a last step.
    gameTimer_ = std::make_unique<Timer>([this](int step, int total) { NewReportGamePlayTime(step, total); });
    // The callback holds a bare this; the manager owns the timer, which therefore goes with it.
    gameTimer_->Start();
}

// The step is in seconds and the keyed event takes milliseconds, so a step of 30 is sent as 30000
// there and as 30 in the record. The running total is not reported.
void ReportManager::NewReportGamePlayTime(int step, int) {
    ReportGameTimes(ReportDefine::playtime, step * 1000, framework::AppSetting::MineGameName());
    if (!isUseNewReport()) return;
    auto record = GetNewReportJsonData<gaming>(true, false);
    record->_duration = step;
    OnNewEvent(*record);
}

void ReportManager::StartGameModel(framework::MineGameModel mode) {
    const char* name = ModelName(mode);
    // A mode without a name travels as its number: 7 becomes the text 7, which ParseModel turns
    // back into the same value.
    StartGameModel(*name ? std::string(name) : std::to_string(static_cast<std::int32_t>(mode)));
}

void ReportManager::StartGameModel(const std::string& mineGameModel) {
    if (mineGameModel.empty()) {
        framework::CLog::Error("切换模式失败，模式名称为空字符串");
        return;
    }
    // Created at the first switch and reused for the later ones.
    if (!modeTimer_)
        modeTimer_ =
            std::make_unique<Timer>([this](int step, int total) { NewReportGameModelPlayTime(step, total); });
    // None stands for no mode running, so there is nothing to stop. The stop has to come before
    // the name changes below: the timer's callback reads the current name, and time sent during
    // the stop belongs to the mode being left.
    if (framework::AppSetting::mineGameModelName != "None") {
        framework::CLog::LogCode("离开模式[" + framework::AppSetting::mineGameModelName + "]");
        modeTimer_->Stop();
    }
    if (const auto mode = ParseModel(mineGameModel)) {
        framework::AppSetting::mineGameModel = *mode;
    } else {
        // A name that is no known mode is still accepted: Boss gives the mode Customize, while
        // mineGameModelName keeps Boss, and the events carry that name.
        framework::AppSetting::mineGameModel = framework::MineGameModel::Customize;
        framework::CLog::LogCode("不属于正常模式：[" + mineGameModel + "]");
    }
    framework::AppSetting::mineGameModelName = mineGameModel;
    const std::string game = framework::AppSetting::MineGameName();
    OnEvenToOnlyOnce(ReportDefine::playpeopleGameModel + game, mineGameModel);
    if (isUseNewReport()) {
        auto record = GetNewReportJsonData<mode_start>(true, false);
        record->mode_name = mineGameModel;
        OnNewEvent(*record);
    }
    // The ads manager may be absent; when present it gets the game and the mode joined by a comma.
    if (AdsManager* ads = AdsManager::Instance()) ads->GameName = game + "," + mineGameModel;
    framework::CLog::LogCode("开始模式[" + mineGameModel + "]");
    // Switching to None leaves the timer stopped, so no mode time is reported until the next
    // switch.
    if (mineGameModel != "None") modeTimer_->Start();
}

void ReportManager::NewReportGameModelPlayTime(int step, int) {
    SendModelPlayTime(step);
}

// Shared by the manager's own mode timer and the loop timers below. The record carries seconds;
// the keyed event carries milliseconds, with the game in its key and the mode as its label.
void ReportManager::SendModelPlayTime(int seconds) {
    const std::string& mode = framework::AppSetting::mineGameModelName;
    if (isUseNewReport()) {
        auto record = GetNewReportJsonData<mode_gaming>(true, false);
        record->mode_name = mode;
        record->_duration = seconds;
        OnNewEvent(*record);
    }
    ReportGameTimes(ReportDefine::playtimeGameModel + framework::AppSetting::MineGameName(), seconds * 1000,
                    mode);
}

void ReportManager::AddGmaeModeTimer(const std::string& mineGameModel) {
    // A second timer for the same mode and one for another mode are both refused, with different
    // errors, so the map holds at most one entry.
    if (dicGameModelLoopTimer.contains(mineGameModel)) {
        framework::CLog::Error("已存在当前模式[" + mineGameModel + "]的计时器");
        return;
    }
    if (!dicGameModelLoopTimer.empty()) {
        framework::CLog::Error("模式计时器必须唯一，请先停掉之前的模式计时器");
        return;
    }
    // The time is sent under the mode current at the tick, not under the name this timer was added
    // with.
    auto tick = [this](int seconds) {
        platform::Log::Info("Old---ReportGameModelPlayTime");
        SendModelPlayTime(seconds);
    };
    // The returned id is kept because StopGameModeTimer needs it for the removal.
    dicGameModelLoopTimer[mineGameModel] =
        framework::GameFrameEntry::GetModule<framework::TimeModule>().AddLoopTimer(
            static_cast<int>(Timer::kStepSeconds), true, tick, true, false);
}

void ReportManager::StopGameModeTimer(const std::string& mineGameModel) {
    auto it = dicGameModelLoopTimer.find(mineGameModel);
    if (it == dicGameModelLoopTimer.end()) return;
    // The removal gets a callback of its own, which sends the seconds it is handed just as a tick
    // does.
    framework::GameFrameEntry::GetModule<framework::TimeModule>().RemoveLoopTimer(
        it->second, [this](int seconds) {
            platform::Log::Info("Old---ReportGameModelPlayTime");
            SendModelPlayTime(seconds);
        });
    // Erased after the id has been used; the empty map lets AddGmaeModeTimer accept another mode.
    dicGameModelLoopTimer.erase(it);
}

}  // namespace sdk
