#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// A volume that moves the entities this client controls (its player and the bots it runs) with
// its velocity on every step they are inside; other clients move their own.
class PushCharacterControllerFromInCollider : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    glm::vec3 speed{0.0f};

    void OnTriggerEnter(Engine::Collider* other) override { Push(other); }
    void OnTriggerStay(Engine::Collider* other) override { Push(other); }

private:
    void Push(Engine::Collider* other);
};

}  // namespace Quillory::Match
