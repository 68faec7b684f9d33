// Object trees from any text, as the loaders use them: a template is parsed and instantiated, a scene is
// registered and loaded. The loaders catch only their own errors, so anything else that escapes is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), platform::Log::MarkMainThread(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto tree = platform::Template::Parse("fuzz.template", text)) {
        if (platform::SceneObject* copy = platform::Instantiate(*tree)) platform::DestroyImmediate(copy);
    }
    platform::SceneManager::RegisterScene("Fuzz", text);
    platform::SceneManager::LoadScene("Fuzz");
    for (int frame = 0; frame < 2; ++frame) platform::World::Get().Step(1.0 / 60.0);
    platform::SceneManager::RegisterScene("Empty", R"({"roots": []})");
    platform::SceneManager::LoadScene("Empty");
    platform::World::Get().Step(1.0 / 60.0);
    return 0;
}
