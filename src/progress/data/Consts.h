#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

namespace DataSystem {

// Failure markers of the data layer's parses.
struct Consts {
    static constexpr int32_t IntError = -1;
    static constexpr float FloatError = std::numeric_limits<float>::lowest();
    static constexpr double DoubleError = static_cast<double>(std::numeric_limits<float>::lowest());
    static constexpr std::string_view StringError = "err";
};

}  // namespace DataSystem
