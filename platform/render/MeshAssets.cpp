/*
 * Turns a JSON value into a mesh. A string is a path, looked up in the current world's cache and
 * loaded on a miss; anything else is parsed as an inline document into a new mesh on each call.
 * Failures throw before the cache is touched, so it holds only meshes that passed the checks.
 */
#include "platform/render/MeshAssets.h"

#include <stdexcept>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Render {

std::shared_ptr<Mesh> MeshAssets::FromDocument(const Engine::Json& j) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = j.value("name", std::string());
    mesh->vertices = j.at("vertices").get<std::vector<glm::vec3>>();
    mesh->triangles = j.value("triangles", std::vector<int32_t>());
    if (mesh->triangles.size() % 3 != 0) throw std::runtime_error("the triangle list is not made of threes");
    // With three vertices, indices 0 to 2 pass and 3 throws.
    for (int32_t i : mesh->triangles)
        if (i < 0 || i >= mesh->vertexCount()) throw std::out_of_range("a triangle names a vertex the mesh lacks");
    // Bounds are computed here, as none are read from the document.
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> MeshAssets::Read(const Engine::Json& j) {
    if (!j.is_string()) return FromDocument(j);
    const std::string path = j.get<std::string>();
    auto& assets = Engine::World::Current().Get<MeshAssets>();
    if (auto it = assets.loaded_.find(path); it != assets.loaded_.end()) return it->second;
    auto doc = Engine::Resources::Current().LoadJson(path);
    if (!doc) throw std::runtime_error("no mesh at '" + path + "'");
    auto mesh = FromDocument(*doc);
    // A nameless mesh takes the last part of its path, or all of it when there is no slash.
    if (mesh->name.empty()) mesh->name = path.substr(path.find_last_of('/') + 1);
    assets.loaded_.emplace(path, mesh);
    return mesh;
}

}  // namespace Render
