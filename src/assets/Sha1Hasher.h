#pragma once
// src/assets/Sha1Hasher.h — SHA-1 digests as the Base64 text that group files and catalogues use.
//
// A hasher is fed in pieces (a download hashes each chunk as it arrives, so a finished file is
// never read a second time) and gives the 28-character Base64 text (standard alphabet, padded)
// of the digest. One hasher serves one stream at a time; Finish starts it afresh. Any thread,
// one hasher per thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace assets {

class Sha1Hasher {
public:
    Sha1Hasher();
    ~Sha1Hasher();
    Sha1Hasher(Sha1Hasher&&) noexcept;
    Sha1Hasher& operator=(Sha1Hasher&&) noexcept;
    Sha1Hasher(const Sha1Hasher&) = delete;
    Sha1Hasher& operator=(const Sha1Hasher&) = delete;

    // Forgets what was fed so far.
    void Reset();
    void Update(const void* data, std::size_t size);
    void Update(std::span<const std::uint8_t> bytes) { Update(bytes.data(), bytes.size()); }
    // The Base64 text of the digest of everything fed since the last reset; then resets.
    std::string FinishBase64();

    // One-shot digests.
    std::string ComputeBase64(std::span<const std::uint8_t> bytes);
    std::string ComputeBase64(std::string_view text) {
        return ComputeBase64({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

    // The Base64 text of raw bytes (standard alphabet, with padding).
    static std::string Base64(std::span<const std::uint8_t> bytes);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace assets
