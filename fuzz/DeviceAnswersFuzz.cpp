// A device file from any text: applied whole or refused with a reason, never an exception, and every value it
// set reads back as the kind its section gives it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/android/DeviceSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), platform::Log::MarkMainThread(), true);
    (void)quiet;
    platform::android::DeviceSettings settings;
    settings.DeclareAnswer("getScreenWidth", platform::android::JavaType::Int);
    settings.DeclareAnswer("getFirstInstallTime", platform::android::JavaType::Long);
    settings.DeclareAnswer("getDensity", platform::android::JavaType::Float);
    settings.DeclareAnswer("getAppChannel", platform::android::JavaType::String);
    std::string error;
    if (!settings.ApplyText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", error))
        return 0;
    (void)settings.Answer<std::int32_t>("getScreenWidth");
    (void)settings.Answer<std::int64_t>("getFirstInstallTime");
    (void)settings.Answer<float>("getDensity");
    (void)settings.Int("bigAds", "result");
    (void)settings.Int("clock", "runSecondsAtStart");
    (void)settings.Long("clock", "serverTimeAtStart");
    (void)settings.Seconds("video", "delay");
    (void)settings.Vector("gyroscope", "gravity");
    (void)settings.Text("order", "outcome");
    (void)settings.TextOf("onlineParams", "key");
    for (const auto& app : settings.root().at("installedApps")) (void)app.get<std::int32_t>();
    return 0;
}
