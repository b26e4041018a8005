#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory {

// The way points the training match's zone arrow leads along before it points at the zone.
class TutorialZonePointForArrow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static TutorialZonePointForArrow* Instance();

    std::vector<Engine::Ref<Engine::Transform>> pointsToGOBeforeZone;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillory
