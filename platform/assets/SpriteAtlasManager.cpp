/*
 * Matches requests for an atlas tag with later deliveries, using one static state. A tag is bound,
 * waiting or unknown; the first request for an unknown tag raises the event, and later ones join
 * its callers until the delivery moves them out.
 */
#include "platform/assets/SpriteAtlasManager.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

struct Waiting {
    std::shared_ptr<int> token;  // identifies the delivery that this wait expects
    std::vector<SpriteAtlasManager::Deliver> callers;
};

struct State {
    SpriteAtlasManager::RequestEvent requested;
    std::map<std::string, AssetRef<SpriteAtlas>> bound;
    std::map<std::string, Waiting> waiting;
};

State& Get() {
    static State state;
    return state;
}

void Delivered(const std::string& tag, const std::weak_ptr<int>& token, AssetRef<SpriteAtlas> atlas) {
    auto& state = Get();
    auto it = state.waiting.find(tag);
    // The token ties a callback to one wait. A second delivery, or one from before a Reset, finds
    // no wait or a different token and is dropped.
    if (it == state.waiting.end() || it->second.token != token.lock()) return;  // answered before
    // The wait is removed before the callers run, so a caller may request the same tag again
    // without disturbing this loop.
    auto callers = std::move(it->second.callers);
    state.waiting.erase(it);
    // None is passed on but not bound, so the next request raises the event again.
    if (atlas) state.bound[tag] = atlas;
    for (const auto& caller : callers) caller(atlas);
}

}  // namespace

SpriteAtlasManager::RequestEvent& SpriteAtlasManager::atlasRequested() {
    return Get().requested;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, Deliver onAtlas) {
    auto& state = Get();
    if (auto atlas = GetBoundAtlas(tag)) {
        onAtlas(atlas);
        return;
    }
    if (auto it = state.waiting.find(tag); it != state.waiting.end()) {
        it->second.callers.push_back(std::move(onAtlas));
        return;
    }
    if (state.requested.Empty()) {
        Log::Warning("SpriteAtlasManager.atlasRequested wasn't listened to while " + tag + " requested.");
        onAtlas(nullptr);
        return;
    }
    auto token = std::make_shared<int>(0);
    // Stored before the event is raised, because a listener may deliver within the call.
    state.waiting[tag] = Waiting{token, {std::move(onAtlas)}};
    std::weak_ptr<int> expected = token;
    state.requested.Invoke(tag,
                           [tag, expected](AssetRef<SpriteAtlas> atlas) { Delivered(tag, expected, atlas); });
}

AssetRef<SpriteAtlas> SpriteAtlasManager::GetBoundAtlas(const std::string& tag) {
    auto& bound = Get().bound;
    auto it = bound.find(tag);
    if (it == bound.end()) return nullptr;
    if (!it->second) {
        bound.erase(it);  // destroyed with its package: a later request binds it anew
        return nullptr;
    }
    return it->second;
}

void SpriteAtlasManager::Reset() {
    auto& state = Get();
    state.requested.Clear();
    state.bound.clear();
    state.waiting.clear();
}

}  // namespace platform
