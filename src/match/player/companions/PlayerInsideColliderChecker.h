#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// What a listener of the checker is told.
class IInsideColliderPlayersStorage {
  public:
    virtual ~IInsideColliderPlayersStorage() = default;
    virtual void AddPlayer(PlayerBaseEntity* player) = 0;
    virtual void RemovePlayer(PlayerBaseEntity* player) = 0;
};

// Tells its listeners which players are inside its trigger.
class PlayerInsideColliderChecker : public Engine::Behaviour, public Engine::ITriggerReceiver {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    void AddStorage(IInsideColliderPlayersStorage* listener);
    // A listener that goes before the checker takes itself off.
    void RemoveStorage(IInsideColliderPlayersStorage* listener);
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

  private:
    // Each storage once; a destroyed one is dropped when the list is read.
    std::vector<Engine::RefTo<IInsideColliderPlayersStorage>> listeners_;
    std::vector<Engine::RefTo<IInsideColliderPlayersStorage>> LiveListeners();
};

}  // namespace Quillory::Match
