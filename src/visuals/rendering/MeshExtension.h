#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/Mesh.h"

namespace Quillory {

// Mesh helpers for the rendering code.
class MeshExtension {
public:
    // One submesh as a mesh of its own with every vertex channel carried over; null for an index
    // out of range.
    static std::shared_ptr<Render::Mesh> GetSubmesh(const Render::Mesh& mesh, int32_t submeshIndex);
};

}  // namespace Quillory
