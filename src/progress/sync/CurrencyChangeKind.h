#pragma once
#include <cstdint>

namespace Quillory {

// How a currency change is reported to the server ("ca").
enum class CurrencyChangeKind : int32_t { None = 0, Regular = 1 };

}  // namespace Quillory
