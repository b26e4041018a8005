/*
 * Selects the comparison TagSet::Matches runs; None matches nothing.
 */
#pragma once
#include <cstdint>

namespace ZAZozidur {

enum class TagCompareMethod : int32_t { None = 0, ExactAll = 1, ExactAny = 2, LooseAll = 3, LooseAny = 4 };

}  // namespace ZAZozidur
