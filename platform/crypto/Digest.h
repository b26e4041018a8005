/*
 * Declares SHA-1, SHA-256 and MD5 over bytes or text, returning the raw digest in an array whose
 * length is part of the type.
 */
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Crypto {

// One-shot message digests.
class Digest {
public:
    static std::array<uint8_t, 20> Sha1(std::span<const uint8_t> data);
    static std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data);
    static std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);

    // Text is hashed as its raw bytes, with no terminator added.
    static std::array<uint8_t, 20> Sha1(std::string_view text);
    static std::array<uint8_t, 32> Sha256(std::string_view text);
    static std::array<uint8_t, 16> Md5(std::string_view text);

    // Lowercase hexadecimal, two digits per byte.
    static std::string ToHex(std::span<const uint8_t> bytes);
};

}  // namespace Crypto
