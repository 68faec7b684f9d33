// The SDK bridge's readers of native callback texts on any text: the JSON object and array readers, the
// Java-map user text and the log masking. None may fail, and a masked text must parse as it did.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "sdk/CallbackJson.h"
#include "sdk/SecretMask.h"
#include "sdk/Util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto object = sdk::Util::DataParse(text)) {
        for (const auto& [key, value] : object->items()) (void)sdk::Util::Value(object, key);
    }
    for (const auto& element : sdk::Util::DataParses(text)) (void)sdk::Util::Value(element, "code");
    if (!sdk::Util::DataParseUserInfo(text)) __builtin_trap();
    if (!text.empty() && !sdk::Util::ResolveUserInfo(text)) __builtin_trap();
    const std::string masked = sdk::SecretMask::CallbackText(text);
    const auto parsed = sdk::CallbackJson::Parse(text);
    if (parsed.is_structured() && sdk::CallbackJson::Parse(masked).is_discarded()) __builtin_trap();
    return 0;
}
