#pragma once
#include <cstdint>
#include <string>

namespace Core {

// Units of the duration texts; each has a localised label.
enum class TimeUnit : int32_t { d = 0, h = 1, m = 2, s = 3, min = 4, sec = 5 };

// The localisation key of a unit ("key_0399" for days …).
const char* LabelKey(TimeUnit unit);
// The localised label of a unit.
std::string Label(TimeUnit unit);

}  // namespace Core
