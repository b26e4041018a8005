/*
 * Carries the shared behaviour of traps that can be switched on and off. Activate and Deactivate
 * record the player and the armed state, then pass the change to the buttons that were added and
 * to the bot obstacle and sound hooks. ActiveDamageTick is a separate endless loop that hurts
 * whoever is listed in EntitiesInside while DamagingNow() holds.
 */
#include "match/world/traps/BaseActiveSceneTrap.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/GroupActiveSceneTrap.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

BaseActiveSceneTrap::Statics& BaseActiveSceneTrap::Events() {
    return Engine::World::Current().Statics<BaseActiveSceneTrap>();
}

void BaseActiveSceneTrap::SetGroup(GroupActiveSceneTrap* group) {
    group_ = group;
}

std::vector<ActivateTrapButton*> BaseActiveSceneTrap::Buttons() const {
    std::vector<ActivateTrapButton*> out;
    for (const auto& b : buttons_) {
        if (auto* p = b.Get()) out.push_back(p);
    }
    return out;
}

void BaseActiveSceneTrap::AddButton(ActivateTrapButton& button) {
    buttons_.emplace_back(&button);
}

// A null entity still arms the trap. The result is true unless the entity is the local player, in
// which case it is whatever RaiseFor returns for the event.
bool BaseActiveSceneTrap::Activate(PlayerBaseEntity* entity) {
    activatingPlayer_ = entity;
    IsArmed = true;
    for (ActivateTrapButton* b : Buttons()) b->SetTrapActive(true);
    SetBotObstacle(true);
    SoundOnActivate();
    if (entity && entity->IsLocalPlayer()) return Engine::RaiseFor(*this, world()->Statics<BaseActiveSceneTrap>().LocalTrapActivated);
    return true;
}

void BaseActiveSceneTrap::Deactivate() {
    activatingPlayer_ = nullptr;
    IsArmed = false;
    for (ActivateTrapButton* b : Buttons()) b->SetTrapActive(false);
    SetBotObstacle(false);
    SoundOnDeactivate();
}

void BaseActiveSceneTrap::PlayDamageEffects() {
    for (const auto& p : particlesOnDoDamage) {
        if (auto* ps = p.Get()) ps->Play();
    }
    for (const auto& t : tweenersOnDoDamage) {
        if (auto* tw = t.Get()) {
            tw->ResetToBeginning();
            tw->PlayForward();
        }
    }
}

void BaseActiveSceneTrap::OnMyPlayerOrBotInDamageCollider(bool entered, PlayerBaseEntity* entity) {
    TrackEntity(entered, entity);
}

Engine::Routine BaseActiveSceneTrap::ActiveDamageTick() {
    for (;;) {
        if (DamagingNow()) {
            if (!EntitiesInside.empty()) PlayDamageSound();
            for (size_t i = EntitiesInside.size(); i-- > 0;) {
                // Hits and removals can shorten the list during the pass, so the index is checked
                // again: if 3 entries shrink to 1 after i = 2, i = 1 is skipped and i = 0 still
                // runs.
                if (i >= EntitiesInside.size()) continue;
                PlayerBaseEntity* e = EntitiesInside[i].Get();
                if (!e || e->IsKilled()) {
                    // A killed entity leaves by the usual exit call; a dead reference has no
                    // entity to pass on, so its slot is erased directly.
                    if (e) {
                        OnMyPlayerOrBotInDamageCollider(false, e);
                    } else {
                        EntitiesInside.erase(EntitiesInside.begin() + static_cast<std::ptrdiff_t>(i));
                    }
                    continue;
                }
                GroupActiveSceneTrap* group = Group();
                if (group && !group->IsReady(e->PlayerId())) continue;
                e->ApplyDamage(e->MaxHealth() * DamageShare(), this, nullptr);
                OnHit(*e);
            }
        }
        // The wait stands outside the DamagingNow() test so that an idle trap also yields instead
        // of spinning in the loop.
        co_await &second_;
    }
}

}  // namespace Quillory::Match
