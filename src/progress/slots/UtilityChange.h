#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

// The kind of change of a utility value; written into payloads as its decimal text.
enum class UtilityChange : int32_t { None = 0, Add = 1, Remove = 2, Replace = 3 };

inline std::string UtilityChangeText(UtilityChange c) { return std::to_string(static_cast<int32_t>(c)); }

}  // namespace Quillory
