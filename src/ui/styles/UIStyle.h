#pragma once
#include <string>

#include <tsl/ordered_map.h>

namespace UIStyleSystem {

// Component name → value text.
using UIStyle = tsl::ordered_map<std::string, std::string>;

}  // namespace UIStyleSystem
