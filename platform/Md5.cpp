/*
 * Wraps OpenSSL's digest context for one MD5 run: the constructor starts it, Update feeds it,
 * Final ends it. Failed steps are thrown as DigestError, and after Final both Update and Final
 * throw.
 */
#include "platform/Md5.h"

#include <openssl/evp.h>

#include <algorithm>

namespace platform {

struct Md5::Context {
    EVP_MD_CTX* digest = EVP_MD_CTX_new();
    bool spent = false;
    ~Context() { EVP_MD_CTX_free(digest); }
};

Md5::Md5() : context_(std::make_unique<Context>()) {
    if (!context_->digest || EVP_DigestInit_ex(context_->digest, EVP_md5(), nullptr) != 1)
        throw DigestError("MD5 is not available");
}

Md5::~Md5() = default;

void Md5::Update(const void* bytes, std::size_t size) {
    if (context_->spent) throw DigestError("MD5 digest already taken");
    // An empty piece does not reach the library, so a null pointer with size 0 is accepted.
    if (size > 0 && EVP_DigestUpdate(context_->digest, bytes, size) != 1)
        throw DigestError("MD5 digest failed");
}

Md5::Digest Md5::Final() {
    if (context_->spent) throw DigestError("MD5 digest already taken");
    // Set before the digest is taken, so a Final that fails also leaves the object spent.
    context_->spent = true;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_DigestFinal_ex(context_->digest, digest, &length) != 1 || length != Digest().size())
        throw DigestError("MD5 digest failed");
    Digest result;
    std::copy_n(digest, result.size(), result.begin());
    return result;
}

}  // namespace platform
