// The heavy standard and third-party headers that most units include, precompiled once.
// Marked as a system header, so that warnings from library code stay out of the project's.
#pragma GCC system_header
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>
