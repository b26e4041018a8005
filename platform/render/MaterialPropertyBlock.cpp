#include "platform/render/MaterialPropertyBlock.h"

namespace Render {

float MaterialPropertyBlock::GetFloat(int32_t id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

glm::vec4 MaterialPropertyBlock::GetVector(int32_t id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
}

std::string MaterialPropertyBlock::GetTexture(int32_t id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? std::string() : it->second;
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace Render
