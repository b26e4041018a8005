/*
 * Feeds volume reports into the tracked list, whose first entry starts the damage loop and whose
 * emptying stops it.
 */
#include "match/world/traps/BaseAutoSceneTrap.h"

#include "match/player/entity/PlayerBaseEntity.h"

namespace Quillory::Match {

void BaseAutoSceneTrap::StartTrap() {
    started_ = true;
    RegisterAsDealer();
}

void BaseAutoSceneTrap::OnMyPlayerOrBotInDamageCollider(bool entered, PlayerBaseEntity* entity) {
    TrackEntity(entered, entity);
}

Engine::Routine BaseAutoSceneTrap::DamagePlayerRoutine() {
    for (;;) {
        if (IsDamaging) {
            if (!EntitiesInside.empty()) PlayDamageSound();
            // Damage or a removal may shrink the list during the walk, so it runs backwards and
            // tests the index again.
            for (size_t i = EntitiesInside.size(); i-- > 0;) {
                if (i >= EntitiesInside.size()) continue;
                PlayerBaseEntity* e = EntitiesInside[i].Get();
                if (!e) {
                    EntitiesInside.erase(EntitiesInside.begin() + static_cast<std::ptrdiff_t>(i));
                } else if (e->IsKilled()) {
                    OnMyPlayerOrBotInDamageCollider(false, e);
                } else {
                    // With the default damageMulti of 0.1, an entity of 1000 maximum health is
                    // dealt 100 on each pass.
                    e->ApplyDamage(e->MaxHealth() * damageMulti, this, nullptr);
                }
            }
        }
        co_await &second_;
    }
}

}  // namespace Quillory::Match
