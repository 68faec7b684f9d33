// Deciphering arbitrary bytes must fail only through the length check, and enciphering must round-trip.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/XXTEAHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using framework::XXTEAHelper;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const auto plain = XXTEAHelper::Decrypt(bytes, "kemRal");
        // The bound is the input size rounded up to a multiple of four: 5 bytes allow at most 8.
        if (plain.size() > (size + 3) / 4 * 4) __builtin_trap();
    } catch (const framework::XXTEAError&) {
    }
    // The key is the input's own first 16 bytes, or all of a shorter input, so an empty input also
    // tries an empty key.
    const auto key = bytes.first(std::min<std::size_t>(size, 16));
    const auto sealed = XXTEAHelper::Encrypt(bytes, key);
    // No try surrounds this, so a length error on freshly enciphered bytes ends the run just as a
    // mismatch does.
    if (XXTEAHelper::Decrypt(sealed, key) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
        __builtin_trap();
    return 0;
}
