#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A trigger volume near the zone: while the local player is inside, the zone arrow points at the
// zone itself.
class TutorialColliderForArrow : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace Quillory
