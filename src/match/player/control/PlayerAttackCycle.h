#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// Stands in for the attack animation: while the entity shoots, raises the character view's
// pre-shoot, shoot and shoot-ended moments once per attack, at the entity's fire rate.
class PlayerAttackCycle : public Engine::Behaviour {
  public:
    Engine::Ref<PlayerBaseEntity> entity;
    float preShootTime = 0.1f;

    static void Register(Engine::ComponentRegistry& registry);

    void Update() override;
    bool IsRunning() const { return cycle_.IsRunning(); }

  private:
    Engine::Routine Cycle();
    Engine::RoutineHandle cycle_;
};

}  // namespace Quillory::Match
