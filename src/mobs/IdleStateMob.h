#pragma once
#include "bots/planner/AntAIState.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Mobs {

class MobBaseController;
// The mob of the sense a state was created with; none without one.
MobBaseController* MobOfState(const Anthill::AI::AntAIState& state);

// Standing still: on the owner's copy the animation goes to idle.
class IdleStateMob : public Anthill::AI::AntAIState {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    void Enter() override;
};

}  // namespace Quillory::Mobs
