#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {
class LocalPlayerEntity;
class PlayerController;
}  // namespace Quillory::Match

namespace CombatConstructionSystem {

// Sets one turning flag of the local player's controller from the body until the reset; on any
// other unit it does nothing.
class CombatLocalPlayerTurningExecution : public CombatExecution {
  protected:
    virtual bool& Flag(Quillory::Match::PlayerController& controller) const = 0;
    void OnExecute() override;
    void OnReset() override;

  private:
    void SetFlag(bool on);
    Engine::Ref<Quillory::Match::LocalPlayerEntity> localEntity;
};

}  // namespace CombatConstructionSystem
