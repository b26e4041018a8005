#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Bounds.h"

namespace Engine {
class ComponentRegistry;
}
namespace Render {
class Camera;
}

namespace Quillory::Match {

// Orders its meshes' materials once, shortly after the scene starts: 4 render queues per rank of
// its centre among all sort controllers, the farthest from the camera first.
class GrassSortController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kStartDelay = 0.1f;
    static constexpr int32_t kQueuesPerRank = 4;

    Render::Bounds bounds;

    int32_t Rank() const { return rank_; }
    void SetCamera(Render::Camera* camera) { camera_ = camera; }

    void Awake() override;
    void Start() override;

private:
    Engine::Routine Sort();
    Engine::Ref<Render::Camera> camera_;
    int32_t rank_ = -1;
};

}  // namespace Quillory::Match
