// The preference file from any bytes: its values, or the file kept aside and an empty store; what was read is
// written back and reads as the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/File.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

std::string Folder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/quellmoor-prefs-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (platform::Log::SetConsole(false), platform::Log::MarkMainThread(),
                               platform::Application::SetPersistentDataPath(Folder()), true);
    (void)ready;
    using platform::PlayerPrefs;
    const std::string file = PlayerPrefs::path();
    ::unlink((file + ".corrupt").c_str());
    if (!platform::File::WriteAllAtomic(file, std::string(reinterpret_cast<const char*>(data), size)))
        std::abort();
    PlayerPrefs::Unload();
    const int number = PlayerPrefs::GetInt("fuzz.int", 7);
    const std::string text = PlayerPrefs::GetString("fuzz.text", "none");
    PlayerPrefs::SetInt("fuzz.marker", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    if (PlayerPrefs::GetInt("fuzz.int", 7) != number || PlayerPrefs::GetString("fuzz.text", "none") != text ||
        PlayerPrefs::GetInt("fuzz.marker") != 1)
        __builtin_trap();
    PlayerPrefs::Unload();
    return 0;
}
