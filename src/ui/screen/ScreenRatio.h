#pragma once
#include <cstdint>

namespace Quillory::UI {

// Classes of portrait screen shape, by height over width.
enum class AspectRatio : int32_t { None = 0, AR_4x3 = 1, AR_16x10 = 2, AR_16x9 = 3, AR_2x1 = 4, AR_iPhoneX = 5 };

}  // namespace Quillory::UI
