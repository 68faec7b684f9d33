/*
 * Turns the steps of a video button into calls on ReportManager, and sends nothing while that has
 * no instance. Created, Ready and Click send a tracked step by number, and the methods given a row
 * send events under its ReportLable. PlayOver adds the reward events, whose key comes from the
 * row's videFlag.
 */
#include "sdk/VideoBtnReport.h"

#include <cstdint>
#include <string>

#include "framework/AppSetting.h"
#include "sdk/AdsManager.h"
#include "sdk/ReportManager.h"

namespace sdk {
namespace {

constexpr std::int32_t kTrackCreate = 1;
constexpr std::int32_t kTrackReady = 2;
constexpr std::int32_t kTrackClick = 3;

// The keyed event of a rewarded video by its kind; none for a kind the table does not know.
std::string RewardKey(VideFlag flag) {
    switch (flag) {
        case VideFlag::Flag1:
            return "videoreward";
        case VideFlag::Flag2:
            return "videoalive";
        case VideFlag::Flag3:
            return "videounlock";
    }
    return "";
}

}  // namespace

void VideoBtnReport::Show(const VideoBtnData& row, bool IsAvailable) {
    ReportManager* report = ReportManager::Instance();
    if (!report) return;
    AdsManager* ads = AdsManager::Instance();
    // IsAvailable is tested first, so an unavailable button is reported as such even with a video
    // ready. A missing AdsManager counts as no video.
    if (!IsAvailable)
        report->NewReportVideoUnable(row.ReportLable);
    else if (ads && ads->isVideoReady())
        report->NewReportVideoShow(row.ReportLable);
    else
        report->NewReportVideoNoAds(row.ReportLable);
}

void VideoBtnReport::Created() {
    if (ReportManager* report = ReportManager::Instance()) report->TrackVideo(kTrackCreate);
}

void VideoBtnReport::Ready() {
    if (ReportManager* report = ReportManager::Instance()) report->TrackVideo(kTrackReady);
}

void VideoBtnReport::Click(const VideoBtnData& row) {
    ReportManager* report = ReportManager::Instance();
    if (!report) return;
    report->TrackVideo(kTrackClick);
    report->NewReportVideoClick(row.ReportLable);
}

void VideoBtnReport::Play(const VideoBtnData& row) {
    if (ReportManager* report = ReportManager::Instance()) report->NewReportVideoPlay(row.ReportLable);
}

void VideoBtnReport::Fail(const VideoBtnData& row) {
    if (ReportManager* report = ReportManager::Instance()) report->NewReportVideoFail(row.ReportLable);
}

void VideoBtnReport::PlayOver(const VideoBtnData& row, const std::function<void()>& customize) {
    ReportManager* report = ReportManager::Instance();
    if (!report) return;
    report->NewReportVideoSuccess(row.ReportLable);
    const std::string key = RewardKey(row.videFlag);
    const std::string game = framework::AppSetting::MineGameName();
    // For a Flag2 row labelled shop in a game named Quellmoor, the calls are videoalive with
    // Quellmoor, then videoalive_Quellmoor with shop.
    report->ReportEvent(key, game, 1);
    // An empty label could not tell the buttons apart in the second event, so customize runs in
    // its place.
    if (row.ReportLable.empty())
        customize();
    else
        report->ReportEvent(key + "_" + game, row.ReportLable, 1);
}

}  // namespace sdk
