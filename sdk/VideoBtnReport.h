#pragma once

#include <functional>

#include "sdk/VideoBtnData.h"

namespace sdk {

// The analytics of the video funnel that every kind of video button sends for its row.
class VideoBtnReport {
public:
    // The shown report: unavailable, shown with a video ready, or shown without one.
    static void Show(const VideoBtnData& row, bool IsAvailable);
    static void Created();
    static void Ready();
    static void Click(const VideoBtnData& row);
    static void Play(const VideoBtnData& row);
    static void Fail(const VideoBtnData& row);
    // The success report and the reward's keyed events; a row without a label leaves its own report to
    // customize.
    static void PlayOver(const VideoBtnData& row, const std::function<void()>& customize);
};

}  // namespace sdk
