#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class GrassCutterController;

// Every second frame: the cutter controllers in render queues from 2454 on, the farthest from the
// camera first (by the distances the previous pass stored).
class GrassCutterManager : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr int32_t kBaseQueue = 2454;

    std::vector<Engine::Ref<GrassCutterController>> grassCutterControllers;

    void Add(GrassCutterController& c);
    void Remove(const GrassCutterController& c);
    void Update() override;
};

}  // namespace Quillory::Match
