#include "ui/AudioSingle.h"

namespace ui {

AudioCompositeBase::Guids AudioSingle::Play(const std::vector<int>& ids) {
    const int id = ids.empty() ? 0 : ids.front();
    auto action =
        NewAudio(getAudioType(id), id, Bound(&AudioSingle::OnActionStart), Bound(&AudioSingle::OnActionEnd));
    if (!action) return std::nullopt;
    if (s_CurAction) {
        // The newest request waits; a sound already on its way out is not told again, which would cut
        // its fade-out short without an end and leave the node waiting for ever.
        s_NextAction = std::move(action);
        const auto current = s_CurAction;
        if (!current->IsEnding()) current->Stop();
    } else {
        s_CurAction = std::move(action);
        s_CurAction->Play();
    }
    return std::nullopt;
}

void AudioSingle::OnActionStart(int guid) {
    SendPlayStart(guid);
}

void AudioSingle::OnActionEnd(int guid) {
    const auto keep = shared_from_this();
    const auto ended = std::move(s_CurAction);
    s_CurAction = nullptr;
    SendPlayEnd(guid);
    if (!s_NextAction) return;
    s_CurAction = std::move(s_NextAction);
    s_NextAction = nullptr;
    s_CurAction->Play();
}

void AudioSingle::Stop(int) {
    if (const auto current = s_CurAction) current->Stop();
    Destroy();
}

void AudioSingle::Pause(bool pause) {
    if (s_CurAction && s_CurAction->GetAudioSource()) s_CurAction->Pause(pause);
}

void AudioSingle::Destroy() {
    s_CurAction = nullptr;
    s_NextAction = nullptr;
    DestroyOwnObject();
}

}  // namespace ui
