#pragma once

#include <string>
#include <string_view>

namespace packer {

// Encipherment: the file list of release builds, the keyword name table and the header of enciphered
// packages are enciphered with the general key through this interface (XXTEACipher; tests use others). A
// packer run without one refuses the steps that need it.
class Cipher {
public:
    virtual ~Cipher() = default;
    virtual std::string Encipher(std::string_view plain) const = 0;
};

// The 32-byte header in front of an enciphered package: the archive's MD5 as 32 hexadecimal digits, in
// reverse order, enciphered, cut to its first 32 bytes. Nothing reads it back; readers skip it.
std::string PackageHeader(const Cipher& cipher, std::string_view archive);

}  // namespace packer
