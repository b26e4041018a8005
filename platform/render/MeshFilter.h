#pragma once
#include <memory>

#include "engine/Component.h"
#include "render/Mesh.h"

namespace Render {

class MeshFilter : public Engine::Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace Render
