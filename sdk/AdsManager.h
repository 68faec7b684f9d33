#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace sdk {

// The game's single entry to the publisher's advertising. A component of the SDK manager's object, so that
// the native SDK's advert answers reach it; while the ignore-SDK setting is on nothing is asked.
class AdsManager : public platform::Behaviour {
public:
    // May be absent: the manager exists from the first SDK initialisation on.
    static AdsManager* Instance() { return instance_.get(); }

    // The label sent with every interstitial: the game's name, a comma and the game mode's name.
    std::string GameName = "SDKTest";
    // While set, a successful video is also reported; a later SDK initialisation clears it.
    bool IsOpenAdsRepory = false;

    void Awake() override;

    void HideBanner();
    // Whether videos are offered at all: always in a build without adverts.
    bool IsCanShowVideo();
    // Whether a video can be shown now: always in a build without adverts, never in review mode.
    bool isVideoReady();
    std::int32_t GetDrawVideoButtonStatusStatic();
    void ShowDrawVideoStatic();

private:
    static inline platform::Ref<AdsManager> instance_;
};

}  // namespace sdk
