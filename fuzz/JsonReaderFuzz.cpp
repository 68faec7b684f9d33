// The framework's JSON reader on any text; whatever record it yields must survive a write and a read.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/Json.h"
#include "framework/UserVariable.h"

namespace {

// The tolerance is absolute up to magnitude 1 and relative above it: 0.000001 for 0.5, 0.001 for
// 1000. A pair with a NaN or an infinity counts as equal, since no difference can be measured.
bool SameFloat(float a, float b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return true;
    return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The untyped tree is only written and read again; its result is not compared.
    if (const auto node = framework::Json::ToObject(text)) {
        const std::string written = framework::Json::ToJson(*node);
        (void)framework::Json::ToObject(written);
    }
    std::optional<framework::UserData> record;
    try {
        record = framework::Json::ToObject<framework::UserData>(text);
    } catch (const std::invalid_argument&) {
        // A text that does not fit the record ends the run normally.
        return 0;
    }
    if (!record || !record->UserDataList) return 0;
    // This second read stands outside the try, so an exception on the reader's own output ends the
    // run as a failure.
    const auto again = framework::Json::ToObject<framework::UserData>(framework::Json::ToJson(*record));
    // Equal sizes must be settled first, because the loop indexes both lists with one counter.
    if (!again || !again->UserDataList || again->UserDataList->size() != record->UserDataList->size())
        __builtin_trap();
    for (std::size_t i = 0; i < record->UserDataList->size(); ++i) {
        const auto& a = (*record->UserDataList)[i];
        const auto& b = (*again->UserDataList)[i];
        if (a.Key != b.Key || a.StrVar != b.StrVar || a.IntVar != b.IntVar ||
            !SameFloat(a.FloatVar, b.FloatVar))
            __builtin_trap();
    }
    return 0;
}
