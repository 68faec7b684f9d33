// The index of an asset package from any bytes: an index or a reason, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/PackageIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto index =
        platform::ReadPackageIndex(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (index) (void)platform::WritePackageIndex(*index);
    return 0;
}
