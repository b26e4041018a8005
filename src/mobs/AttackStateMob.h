#pragma once
#include "bots/planner/AntAIState.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Mobs {

// Attacking: the animation goes to attack (its clip's events fire); between shots the mob faces
// its target's aim point on the ground plane.
class AttackStateMob : public Anthill::AI::AntAIState {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    void Enter() override;
    void Execute(float deltaTime, float timeScale) override;
};

}  // namespace Quillory::Mobs
