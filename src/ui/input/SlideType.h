#pragma once
#include <cstdint>

namespace Quillory::UI {

// The pages of the lobby carousel.
enum class SlideType : int32_t { None = 0, Main = 1, Shop = 2, Gallery = 3, BattlePass = 4, Quests = 5 };

}  // namespace Quillory::UI
