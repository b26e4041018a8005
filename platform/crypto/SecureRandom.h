#pragma once
#include <cstdint>
#include <span>

namespace Crypto {

// Bytes from the operating system's cryptographic random generator.
class SecureRandom {
public:
    static void Fill(std::span<uint8_t> out);
};

}  // namespace Crypto
