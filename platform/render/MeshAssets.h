#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Json.h"
#include "platform/render/Mesh.h"

namespace Render {

// Meshes as templates give them: inline ({"name", "vertices", "triangles"}) or as the asset path of
// such a document, read once per world so every user shares it.
class MeshAssets {
public:
    // Throws std::runtime_error (or the reader's error) when the mesh is bad or its document missing.
    static std::shared_ptr<Mesh> Read(const Engine::Json& j);

private:
    static std::shared_ptr<Mesh> FromDocument(const Engine::Json& j);
    std::unordered_map<std::string, std::shared_ptr<Mesh>> loaded_;
};

}  // namespace Render
