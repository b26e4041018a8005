#pragma once
#include <cstdint>
#include <string_view>

namespace Render {

class Shader {
public:
    // A stable identifier of a material property name (a hash, the same in every world and run).
    static int32_t PropertyToID(std::string_view name);
};

}  // namespace Render
