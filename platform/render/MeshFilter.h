/*
 * Component that holds a shared reference to a mesh, null until assigned.
 */
#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace Render {

class MeshFilter : public Engine::Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace Render
