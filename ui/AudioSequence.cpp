/*
 * Plays sounds strictly one after another from a queue whose front is the current one. The end
 * callback removes the front and starts the next, so with sounds 5 and 7 queued, 7 starts when 5
 * reports its end. Stop empties the queue and destroys the node's object as well.
 */
#include "ui/AudioSequence.h"

namespace ui {

AudioCompositeBase::Guids AudioSequence::Play(const std::vector<int>& ids) {
    for (int id : ids) PlayOneAudio(id);
    // No guids are returned, so a caller cannot address single sounds of a sequence.
    return std::nullopt;
}

void AudioSequence::PlayOneAudio(int id) {
    AudioActionType type = getAudioType(id);
    // A loop does not end by itself and would hold up everything queued behind it.
    if (type == AudioActionType::Loop) type = AudioActionType::Once;
    auto action =
        NewAudio(type, id, Bound(&AudioSequence::OnActionStart), Bound(&AudioSequence::OnActionEnd));
    if (!action) return;
    // Only a sound that finds the queue empty starts right away; the others wait for OnActionEnd.
    if (s_ActionQueue.empty()) action->Play();
    s_ActionQueue.push_back(std::move(action));
}

void AudioSequence::OnActionStart(int guid) {
    SendPlayStart(guid);
}

void AudioSequence::OnActionEnd(int guid) {
    const auto keep = shared_from_this();
    std::shared_ptr<AudioActionBase> ended;
    if (!s_IsStopping && !s_ActionQueue.empty()) {
        // Moved out rather than just popped, so that the action survives its own end callback.
        ended = std::move(s_ActionQueue.front());
        s_ActionQueue.pop_front();
    }
    SendPlayEnd(guid);
    // Checked again because an end handler may have stopped the sequence and emptied the queue.
    if (!s_IsStopping && !s_ActionQueue.empty()) s_ActionQueue.front()->Play();
}

void AudioSequence::Stop(int) {
    // While this is set OnActionEnd only reports the end; it neither pops the queue, which this
    // loop does itself, nor starts the next sound.
    s_IsStopping = true;
    while (!s_ActionQueue.empty()) {
        const auto action = std::move(s_ActionQueue.front());
        s_ActionQueue.pop_front();
        // One still loading its clip is stopped too, so that it does not start afterwards.
        if (action->GetAudioSource() || action->IsLoading()) action->Stop();
    }
    Destroy();
}

void AudioSequence::Pause(bool pause) {
    for (const auto& action : s_ActionQueue)
        if (action->GetAudioSource()) action->Pause(pause);
}

void AudioSequence::Destroy() {
    s_ActionQueue.clear();
    // Cleared so that sounds queued later advance normally.
    s_IsStopping = false;
    DestroyOwnObject();
}

}  // namespace ui
