#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Render {

// Its local bounds are the mesh's unless set explicitly, as the animated pose is not computed.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Engine::Ref<Engine::Transform>> bones;
    Bounds localBounds() const override {
        return hasOwnBounds_ ? ownBounds_ : (sharedMesh ? sharedMesh->bounds() : Renderer::localBounds());
    }
    void SetSkinnedLocalBounds(const Bounds& b) {
        ownBounds_ = b;
        hasOwnBounds_ = true;
    }

private:
    Bounds ownBounds_;
    bool hasOwnBounds_ = false;
};

}  // namespace Render
