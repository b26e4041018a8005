#pragma once
#include <limits>
#include <type_traits>

namespace Quillory {

// Integer arithmetic of progress counts: an addition that would overflow stops at the type's limit.
class SaturatingMath {
public:
    template <class I>
    static I Add(I a, I b) {
        static_assert(std::is_integral_v<I>);
        I r{};
        if (!__builtin_add_overflow(a, b, &r)) return r;
        if constexpr (std::is_signed_v<I>) {
            return b < 0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
        } else {
            return std::numeric_limits<I>::max();
        }
    }
};

}  // namespace Quillory
