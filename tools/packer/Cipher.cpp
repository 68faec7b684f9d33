#include "tools/packer/Cipher.h"

#include <algorithm>

#include "tools/packer/Md5.h"
#include "tools/packer/PackerError.h"

namespace packer {

std::string PackageHeader(const Cipher& cipher, std::string_view archive) {
    std::string digest = Md5Hex(archive);
    std::reverse(digest.begin(), digest.end());
    const std::string enciphered = cipher.Encipher(digest);
    if (enciphered.size() < 32) throw PackerError("the cipher gave fewer than 32 bytes for a package header");
    return enciphered.substr(0, 32);
}

}  // namespace packer
