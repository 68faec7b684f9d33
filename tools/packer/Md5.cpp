/*
 * Hashes the bytes with OpenSSL's MD5 and returns the digest as 32 lower-case hex digits.
 */
#include "tools/packer/Md5.h"

#include <openssl/evp.h>

#include "tools/packer/PackerError.h"

namespace packer {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
        throw PackerError("MD5 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3f becomes "3" and then "f".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

}  // namespace packer
