#pragma once
#include "bots/planner/AntAIState.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Mobs {

// Walking toward the target or home (the sense steers): the animation goes to walk.
class WalkStateMob : public Anthill::AI::AntAIState {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    void Enter() override;
};

}  // namespace Quillory::Mobs
