#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/particles/TrailRenderer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Erases its trails at once, after a delay, or when disabled.
class TrailRendererCutter : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Particles::TrailRenderer>> renderers{Engine::Ref<Particles::TrailRenderer>()};
    float cutDelay = 0;

    static void Register(Engine::ComponentRegistry& registry);
    // The authoring tool's first addition: slot 0 takes the own object's trail.
    void Reset();
    void CutTrails();
    void Update() override;
    void OnDisable() override { Cut(); }
    float cutTime() const { return cutTime_; }

private:
    void Cut();
    float cutTime_ = -1;
};

}  // namespace Quillory
