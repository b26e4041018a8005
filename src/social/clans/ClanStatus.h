#pragma once
#include <cstdint>

namespace Quillory::Clans {

// Whether the server's clan feature is available.
enum class ClanStatus : int32_t { None = -1, Available = 0, AllNotAvailable = 1 };

}  // namespace Quillory::Clans
