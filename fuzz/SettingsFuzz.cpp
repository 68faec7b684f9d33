// The settings files from any text: GameConst and ServerConst load or keep their defaults, the project
// setting parses or raises a runtime_error, and the product table loads or logs; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "framework/GameConst.h"
#include "framework/ProjectSetting.h"
#include "platform/Log.h"
#include "resources/ServerConst.h"
#include "sdk/IIap.h"

namespace {

// The product table's reader without the purchase screens.
class TableOnly : public sdk::IIap {
public:
    using sdk::IIap::LoadProductConfig;
    void ShowUnFinishOrderTips(std::function<void(int)>) override {}
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetConsole(false), platform::Log::MarkMainThread(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)framework::GameConst::LoadText(text);
    framework::GameConst::Set({});
    (void)resources::ServerConst::LoadText(text);
    resources::ServerConst::Set({});
    try {
        auto setting = framework::ProjectSetting::Parse(text);
        (void)setting.VerifyLangValue();
    } catch (const std::runtime_error&) {
    }
    TableOnly iap;
    iap.LoadProductConfig(text);
    return 0;
}
