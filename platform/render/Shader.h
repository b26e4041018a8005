#pragma once
#include <cstdint>
#include <string_view>

namespace Render {

class Shader {
public:
    // A stable identifier of a material property name (a hash, the same in every world and run).
    // Inline and constexpr, so that a literal name costs nothing at run time.
    static constexpr int32_t PropertyToID(std::string_view name) {
        uint32_t h = 2166136261u;  // FNV-1a
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int32_t>(h);
    }
};

}  // namespace Render
