/*
 * Declares the codec that lets an encrypted map hold 32-bit integers.
 */
#pragma once
#include <vector>

#include "net/storage/TypedAeadCodec.h"

namespace Quillory {

// A 32-bit integer as 4 big-endian bytes.
class IntValueCodec : public TypedAeadCodec<int32_t> {
public:
    using TypedAeadCodec::TypedAeadCodec;
    // An upper bound of 4 + 84 = 88 bytes; the blob itself takes 84.
    size_t MaxCiphertextLength(const int32_t&) const override { return 4 + Aead::MaxOverhead; }

protected:
    bool DecryptCore(std::span<const uint8_t> blob, int32_t& value, std::span<const uint8_t> ad) override;
    void EncryptCore(const int32_t& value, std::span<uint8_t> destination, size_t& written,
                     std::span<const uint8_t> ad) override;

private:
    // Reused by each decryption, so one codec cannot run two at once.
    std::vector<uint8_t> plain_;
};

}  // namespace Quillory
