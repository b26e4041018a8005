#pragma once
#include <cstdint>
#include <span>

namespace Crypto {

// Comparison whose time does not depend on where the inputs differ (for tags and secrets).
class ConstantTime {
public:
    static bool Equals(std::span<const uint8_t> a, std::span<const uint8_t> b);
    // Overwrites memory in a way the optimiser keeps.
    static void Clear(std::span<uint8_t> bytes);
};

}  // namespace Crypto
