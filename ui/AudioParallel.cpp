/*
 * Starts each sound independently and tracks it in two stages. While its clip loads it is held
 * weakly in loading_; the start callback moves it to s_ActionDict, which owns it, and the end
 * callback removes it from either. Stops and ends can arrive while the maps are being walked, so
 * the code works on snapshots and keeps the node alive through callbacks.
 */
#include "ui/AudioParallel.h"

namespace ui {
namespace {

// 0 fits every sound; otherwise the number is a VoiceType value, 1 for music and 2 for sound.
bool Fits(int voiceType, const AudioActionBase& action) {
    return voiceType == 0 || voiceType == static_cast<int>(action.S_VoiceType());
}

}  // namespace

AudioCompositeBase::Guids AudioParallel::Play(const std::vector<int>& ids) {
    if (ids.empty()) return std::nullopt;
    std::vector<int> guids;
    guids.reserve(ids.size());
    // A sound that could not be created leaves a 0 in its place, so the guids stay aligned with
    // the ids.
    for (int id : ids) guids.push_back(PlayOneAudio(id));
    return guids;
}

AudioCompositeBase::Guids AudioParallel::Play(platform::SceneObject* object, const std::vector<int>& ids) {
    if (!object) return std::nullopt;
    s_AudioRoot = object;
    return Play(ids);
}

int AudioParallel::PlayOneAudio(int id) {
    std::weak_ptr<AudioCompositeBase> weakNode = weak_from_this();
    // The start callback needs the action, which exists only once NewAudio has returned, so it
    // gets a holder filled afterwards. The holder is weak because the action keeps the callback
    // and would otherwise own itself.
    auto holder = std::make_shared<std::weak_ptr<AudioActionBase>>();
    auto start = [weakNode, holder](int guid) {
        const auto node = std::static_pointer_cast<AudioParallel>(weakNode.lock());
        const auto action = holder->lock();
        if (node && action) node->OnActionStart(guid, action);
    };
    auto action = NewAudio(getAudioType(id), id, start, Bound(&AudioParallel::OnActionEnd));
    if (!action) return 0;
    *holder = action;
    // Entered before Play, so that a start or end reported from within Play finds the entry to
    // remove.
    loading_[action->GetAudioGuid()] = action;
    action->Play();
    if (!action->IsLoading()) loading_.erase(action->GetAudioGuid());
    return action->GetAudioGuid();
}

void AudioParallel::OnActionStart(int guid, const std::shared_ptr<AudioActionBase>& action) {
    loading_.erase(guid);
    s_ActionDict[guid] = action;
    SendPlayStart(guid);
}

void AudioParallel::OnActionEnd(int guid) {
    // An end handler may release the last outside reference to this node.
    const auto keep = shared_from_this();
    loading_.erase(guid);
    const auto it = s_ActionDict.find(guid);
    // Holds the action until this function returns, as the callback may be running inside it.
    std::shared_ptr<AudioActionBase> ended;
    if (it != s_ActionDict.end()) {
        ended = std::move(it->second);
        s_ActionDict.erase(it);
    }
    SendPlayEnd(guid);
}

std::vector<std::shared_ptr<AudioActionBase>> AudioParallel::Loading() {
    std::vector<std::shared_ptr<AudioActionBase>> loading;
    // Entries that expired or finished loading are dropped on the way. The result holds strong
    // references, so stopping one may erase it from loading_ without disturbing the caller's loop.
    for (auto it = loading_.begin(); it != loading_.end();) {
        auto action = it->second.lock();
        if (!action || !action->IsLoading()) {
            it = loading_.erase(it);
            continue;
        }
        loading.push_back(std::move(action));
        ++it;
    }
    return loading;
}

void AudioParallel::Stop(int voiceType) {
    const auto keep = shared_from_this();
    for (const auto& action : Loading())
        if (Fits(voiceType, *action)) action->Stop();
    if (s_ActionDict.empty()) return;
    std::lock_guard<std::mutex> guard(lock_);
    // Stopping a sound can run OnActionEnd at once, which erases from s_ActionDict. The guids are
    // therefore collected first, and each is looked up again before use.
    std::vector<int> guids;
    for (const auto& [guid, action] : s_ActionDict) guids.push_back(guid);
    for (int guid : guids) {
        const auto it = s_ActionDict.find(guid);
        if (it == s_ActionDict.end() || !Fits(voiceType, *it->second)) continue;
        const auto action = it->second;
        action->Stop();
        // A fading sound has not ended yet when Stop returns; it leaves the map now and its timer
        // handlers keep it alive until the fade is over.
        s_ActionDict.erase(guid);
    }
}

void AudioParallel::StopByGUID(int guid) {
    const auto keep = shared_from_this();
    if (const auto it = s_ActionDict.find(guid); it != s_ActionDict.end()) {
        const auto action = it->second;
        // The entry is not erased here but by OnActionEnd, so a sound that is still fading out can
        // be found by its guid again.
        action->Stop();
        return;
    }
    for (const auto& action : Loading())
        if (action->GetAudioGuid() == guid) action->Stop();
}

void AudioParallel::Pause(bool pause) {
    const auto actions = s_ActionDict;
    for (const auto& [guid, action] : actions)
        if (action->GetAudioSource()) action->Pause(pause);
}

void AudioParallel::Destroy() {
    // Releases the sounds without stopping them one by one; call Stop first where end messages are
    // wanted.
    s_ActionDict.clear();
    loading_.clear();
    DestroyOwnObject();
}

}  // namespace ui
