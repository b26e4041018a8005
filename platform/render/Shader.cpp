/*
 * Folds a name's bytes into a 32-bit hash, returned as a signed id that may be negative.
 */
#include "platform/render/Shader.h"

namespace Render {

int32_t Shader::PropertyToID(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace Render
