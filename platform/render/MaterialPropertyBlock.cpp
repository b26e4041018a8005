/*
 * Reads values by identifier: Find returns null for a missing id, which becomes zero or an empty
 * string here, so callers need Has and its kin to tell absent from zero.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace Render {

float MaterialPropertyBlock::GetFloat(int32_t id) const {
    const float* v = Find(floats_, id);
    return v ? *v : 0.0f;
}

glm::vec4 MaterialPropertyBlock::GetVector(int32_t id) const {
    const glm::vec4* v = Find(vectors_, id);
    return v ? *v : glm::vec4(0.0f);
}

std::string MaterialPropertyBlock::GetTexture(int32_t id) const {
    const std::string* v = Find(textures_, id);
    return v ? *v : std::string();
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace Render
