// The data servers' answers on any text: every protocol's record either reads or fails with the reader's
// error, and a record that reads survives a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "resources/HttpResponseRecords.h"

namespace {

template <class T>
void ReadAndRoundTrip(const std::string& text) {
    T record;
    try {
        record = resources::ReadResponse<T>(text);
    } catch (const std::exception&) {
        return;
    }
    const nlohmann::json written = platform::WriteFields(record);
    T again;
    platform::ReadFields(written, again);
    if (platform::WriteFields(again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadAndRoundTrip<resources::IResponseData>(text);
    ReadAndRoundTrip<resources::ServerTimeResponse>(text);
    ReadAndRoundTrip<resources::ResponseLoginInfo>(text);
    ReadAndRoundTrip<resources::LoginResponse>(text);
    ReadAndRoundTrip<resources::ResponsePlayerData>(text);
    ReadAndRoundTrip<resources::GameDataVersionResponse>(text);
    ReadAndRoundTrip<resources::VersionListResponse>(text);
    ReadAndRoundTrip<resources::UserExistResponse>(text);
    ReadAndRoundTrip<resources::DataKeysResponse>(text);
    ReadAndRoundTrip<resources::AccountStateResponse>(text);
    return 0;
}
