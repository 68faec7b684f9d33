/*
 * Turns text into the byte spans the framework's XXTEA helper takes and its byte vectors back into
 * text, and looks up key texts by setting name.
 */
#include "tools/packer/XXTEACipher.h"

#include <cstdint>
#include <span>

#include "framework/GameConst.h"
#include "framework/XXTEAHelper.h"

namespace packer {
namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

std::string XXTEACipher::Encipher(std::string_view plain) const {
    return TextOf(framework::XXTEAHelper::Encrypt(BytesOf(plain), key_));
}

std::string XXTEACipher::Decipher(std::string_view enciphered) const {
    return TextOf(framework::XXTEAHelper::Decrypt(BytesOf(enciphered), key_));
}

// Names match exactly, case included. The key is copied out of the current GameConst, so a
// settings file must be loaded before this call to have an effect.
std::optional<std::string> XXTEACipher::KeyOfSetting(std::string_view setting) {
    const auto& keys = framework::GameConst::Current();
    if (setting == "VexoKey") return keys.VexoKey;
    if (setting == "encryptKey") return keys.encryptKey;
    return std::nullopt;
}

}  // namespace packer
