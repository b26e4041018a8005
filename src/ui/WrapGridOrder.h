/*
 * Defines two orders, forward and reverse, with fixed 32-bit values.
 */
#pragma once
#include <cstdint>

namespace Quillory::UI {

enum class WrapGridOrder : int32_t { Forward = 0, Reverse = 1 };

}  // namespace Quillory::UI
