#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Material.h"

namespace Render {

// Material assets of one world by path, loaded once so every user shares the same material.
class MaterialLibrary {
public:
    // The current world's material at path, or null (logged by the resource loader) when missing.
    static std::shared_ptr<Material> Load(const std::string& path);

private:
    std::unordered_map<std::string, std::shared_ptr<Material>> loaded_;
};

}  // namespace Render
