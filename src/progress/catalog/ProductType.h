#pragma once
#include <cstdint>

namespace Quillory {

// How a shop product line came to be.
enum class ProductType : int32_t { Created = 0, Item = 1, Random = 2, Generated = 3 };

}  // namespace Quillory
