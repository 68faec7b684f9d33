/*
 * Bridges the engine's sprite atlas requests to AssetbundleModule. OnEnable and OnDisable add and
 * remove the handler, and each request starts a coroutine that loads the atlas and passes it to
 * the engine's callback.
 */
#include "resources/AtlasLoader.h"

#include "framework/GameFrameEntry.h"
#include "platform/ComponentRegistry.h"
#include "resources/AssetbundleModule.h"

// Placed by scene data on an object that is enabled before the first late-bound sprite shows.
QUELLMOOR_COMPONENT("resources.AtlasLoader", resources::AtlasLoader, platform::Behaviour)

namespace resources {
namespace {

using Handler = platform::SpriteAtlasManager::RequestEvent::Handler;

}  // namespace

void AtlasLoader::OnEnable() {
    platform::SpriteAtlasManager::atlasRequested().Add(Handler::Bind(this, &AtlasLoader::OnAtlasRequested));
}

void AtlasLoader::OnDisable() {
    // Must name the same object and method as the handler added in OnEnable.
    platform::SpriteAtlasManager::atlasRequested().Remove(
        Handler::Bind(this, &AtlasLoader::OnAtlasRequested));
}

void AtlasLoader::OnAtlasRequested(const std::string& tag, platform::SpriteAtlasManager::Deliver callback) {
    Answer(tag, std::move(callback));
}

// Static, with its own copies of tag and callback, so a load under way uses nothing of the
// component.
platform::Task<> AtlasLoader::Answer(std::string tag, platform::SpriteAtlasManager::Deliver callback) {
    auto atlas = co_await framework::GameFrameEntry::GetModule<AssetbundleModule>().LoadSpriteAtlas(tag);
    if (callback) callback(atlas);
}

}  // namespace resources
