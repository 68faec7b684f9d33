// The file list from any text: a manifest or a PatchManifestError, with every kept file name a plain one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "resources/ABResInfo.h"
#include "resources/FileListFields.h"
#include "resources/PatchManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), platform::Log::MarkMainThread(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        // The constructor does the parsing and throws on a refused text, so the loop sees only
        // names that a finished manifest kept.
        const resources::PatchManifest manifest(text);
        for (const auto& [name, element] : manifest.DicPatchInfo())
            if (!resources::FileListFields::IsPlainFileName(element.ObfuscatorName)) __builtin_trap();
    } catch (const resources::PatchManifestError&) {
    }
    // A separate try lets a text the manifest refused still reach the second reader.
    try {
        // The flag follows the parity of the size, so the input itself picks the mode: 4 bytes
        // pass true, 5 pass false.
        const resources::ABResInfo info(text, size % 2 == 0);
        for (const auto& [name, file] : info.dicFileInfo) (void)file.GetFileString();
    } catch (const resources::PatchManifestError&) {
    }
    return 0;
}
