// The keyword name table from any (enciphered) bytes: a decipher error or entries, nothing else.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/XXTEAHelper.h"
#include "resources/KeywordEncryption.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using resources::KeywordEncryption;
    KeywordEncryption::Clear();
    try {
        KeywordEncryption::AddEnciphered(std::vector<std::uint8_t>(data, data + size));
    } catch (const framework::XXTEAError&) {
    }
    KeywordEncryption::AddEntries(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)KeywordEncryption::GetValue("Quellmoor");
    return 0;
}
