#pragma once

#include <functional>
#include <string>

#include "platform/Delegate.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/SpriteAtlas.h"

namespace platform {

// Late binding of sprite atlases: a sprite that names an atlas by tag asks here; an atlas bound before is
// answered at once, otherwise the engine raises atlasRequested with the tag and a callback through which the
// game delivers the atlas (possibly frames later). Main thread only.
class SpriteAtlasManager {
public:
    using Deliver = std::function<void(AssetRef<SpriteAtlas>)>;
    using RequestEvent = Event<void(const std::string&, Deliver)>;

    static RequestEvent& atlasRequested();

    // Calls onAtlas with the atlas of the tag: at once when it is bound, else once delivered. Requests for a
    // tag already asked for wait for the same delivery. With nobody listening to atlasRequested, a warning
    // is logged and onAtlas receives none.
    static void RequestAtlas(const std::string& tag, Deliver onAtlas);
    // The atlas bound to the tag, or none.
    static AssetRef<SpriteAtlas> GetBoundAtlas(const std::string& tag);
    // Forgets bound atlases, waiting requests and listeners (a fresh world).
    static void Reset();
};

}  // namespace platform
