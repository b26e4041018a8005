#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"

namespace Fieldhaven::Brackwise::TechArt {

// The splitter tool set's configuration asset; the program reads none of it.
struct ZTMB_DataSO {
    std::string meshesFolder;
    std::vector<std::shared_ptr<Render::Material>> materials;
    std::string megaTexture;
    std::vector<std::string> textures;
    std::vector<glm::vec4> offsets;
};

}  // namespace Fieldhaven::Brackwise::TechArt
