#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/packer/Cipher.h"

namespace packer {

// The framework's XXTEA under a key text, as the game deciphers with it.
class XXTEACipher : public Cipher {
public:
    explicit XXTEACipher(std::string key) : key_(std::move(key)) {}

    std::string Encipher(std::string_view plain) const override;
    // Raises framework::XXTEAError for bytes that were not enciphered under this key.
    std::string Decipher(std::string_view enciphered) const;

    // The key of a GameConst setting: "VexoKey" (the general key) or "encryptKey" (the data-file key); none
    // for another name.
    static std::optional<std::string> KeyOfSetting(std::string_view setting);

private:
    std::string key_;
};

}  // namespace packer
