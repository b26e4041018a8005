#pragma once
#include "match/world/traps/BaseSceneTrap.h"

namespace Quillory::Match {

// A trap that runs by itself from the match start: while its damaging flag is set it takes
// damageMulti of every locally controlled entity's maximum health once a second.
class BaseAutoSceneTrap : public BaseSceneTrap {
public:
    bool IsDamaging = false;
    float damageMulti = 0.1f;

    void StartTrap() override;
    void OnMyPlayerOrBotInDamageCollider(bool entered, PlayerBaseEntity* entity) override;
    Engine::Routine DamagePlayerRoutine() override;
    bool Started() const { return started_; }

protected:
    template <class D>
    static void AutoFields(Engine::ComponentRegistry::Builder<D>& b) {
        BaseFields(b);
        b.Field("damageMulti", As<D>(&BaseAutoSceneTrap::damageMulti));
    }

private:
    bool started_ = false;
};

}  // namespace Quillory::Match
