/*
 * Streams bytes through an OpenSSL SHA-1 context and returns the digest as Base64. The constructor
 * and FinishBase64 both call Reset, so Update can follow either directly.
 */
#include "src/assets/Sha1Hasher.h"

#include <openssl/evp.h>

#include <vector>

namespace assets {

struct Sha1Hasher::Context {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

Sha1Hasher::Sha1Hasher() : context_(std::make_unique<Context>()) { Reset(); }
// Defaulted here, where Context is complete, because unique_ptr needs that to delete it.
Sha1Hasher::~Sha1Hasher() = default;
Sha1Hasher::Sha1Hasher(Sha1Hasher&&) noexcept = default;
Sha1Hasher& Sha1Hasher::operator=(Sha1Hasher&&) noexcept = default;

void Sha1Hasher::Reset() { EVP_DigestInit_ex(context_->ctx, EVP_sha1(), nullptr); }

void Sha1Hasher::Update(const void* data, std::size_t size) {
    if (size > 0) EVP_DigestUpdate(context_->ctx, data, size);
}

std::string Sha1Hasher::FinishBase64() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->ctx, digest, &length);
    Reset();
    return Base64({digest, length});
}

std::string Sha1Hasher::ComputeBase64(std::span<const std::uint8_t> bytes) {
    // Drops bytes from an unfinished stream.
    Reset();
    Update(bytes);
    return FinishBase64();
}

std::string Sha1Hasher::Base64(std::span<const std::uint8_t> bytes) {
    // Four characters per started group of three bytes, plus the NUL that EVP_EncodeBlock appends:
    // a 20-byte digest needs 4 * 7 + 1 = 29, of which 28 are returned.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int written = EVP_EncodeBlock(out.data(), bytes.data(), static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written));
}

}  // namespace assets
