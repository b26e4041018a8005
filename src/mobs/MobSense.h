#pragma once
#include "bots/planner/ISense.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Mobs {

class MobBaseController;

// The mob's sense: each think it chooses the target, steers the navigation agent and writes the
// four planner atoms.
class MobSense : public Engine::Behaviour, public Anthill::AI::ISense {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    void Link(MobBaseController* mob);
    void SetSenseEnabled(bool on) { senseEnabled_ = on; }
    bool SenseEnabled() const { return senseEnabled_; }
    MobBaseController* Mob() const { return mob_.Get(); }

    void CollectConditions(Anthill::AI::AntAIAgent& agent, Anthill::AI::AntAICondition& worldState) override;
    void UpdateTargetAndMovement();
    bool CanAttackNow() const;

  private:
    Engine::Ref<MobBaseController> mob_;
    bool senseEnabled_ = false;
};

}  // namespace Quillory::Mobs
