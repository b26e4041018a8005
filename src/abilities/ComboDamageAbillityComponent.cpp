/*
 * Turns the owner's hits into a growing stack of damage buffs. Bullet hits and zone weapon hits
 * both end in AddCombo, which restarts the reset timer and, below the cap, applies one more buff
 * through BuffsManager and keeps its index. When the timer runs out or the ability is deactivated,
 * ResetCombo removes the buffs by those indexes.
 */
#include "abilities/ComboDamageAbillityComponent.h"

#include "abilities/Buff.h"
#include "abilities/BuffsManager.h"
#include "abilities/IBuffReceiver.h"
#include "abilities/OwnerZoneWeapon.h"
#include "matchbase/CombatBulletEvents.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"

namespace Quillory::Abilities {

void ComboDamageAbillityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ComboDamageAbillityComponent>("ComboDamageAbillityComponent")
        .Field("upgradeWeaponComboValue", &ComboDamageAbillityComponent::upgradeWeaponComboValue)
        .Field("timeToResetCombo", &ComboDamageAbillityComponent::timeToResetCombo)
        .Field("maxCommo", &ComboDamageAbillityComponent::maxCommo);
}

void ComboDamageAbillityComponent::Activate() {
    if (subscribed_) return;
    // Every hit of the owner's bullets counts, walls and floors too.
    CombatConstructionSystem::CombatBulletEvents::AnyBulletHit().Add(
        Engine::EventKey::Of(this), [this](const CombatConstructionSystem::CombatBulletHitInfo& h) { OnBulletHit(h); }).Detach();
    subscribed_ = true;
    Engine::Component* weapon = OwnerZoneWeapon(Ability());
    auto* hits = dynamic_cast<CombatConstructionSystem::ICombatZoneWeaponHits*>(weapon);
    if (!hits) return;
    hits->AddHit(Engine::EventKey::Of(this), [this](Match::ITargetable*) {
        if (PlayerAbility* a = Ability()) AddCombo(a->OwnerUnit());
    });
    // Kept so that Unsubscribe takes the handler off the weapon it was added to, whatever the
    // owner holds by then.
    zoneWeapon_ = weapon;
}

// Runs on deactivation and on destruction; the cleared flag and reference make a second call do
// nothing.
void ComboDamageAbillityComponent::Unsubscribe() {
    if (subscribed_) CombatConstructionSystem::CombatBulletEvents::AnyBulletHit().Remove(Engine::EventKey::Of(this));
    subscribed_ = false;
    if (auto* hits = dynamic_cast<CombatConstructionSystem::ICombatZoneWeaponHits*>(zoneWeapon_.Get()))
        hits->RemoveHit(Engine::EventKey::Of(this));
    zoneWeapon_.Reset();
}

void ComboDamageAbillityComponent::Deactivate() {
    Unsubscribe();
    if (reset_) StopCoroutine(reset_);
    ResetCombo();
}

void ComboDamageAbillityComponent::OnBulletHit(const CombatConstructionSystem::CombatBulletHitInfo& hit) {
    PlayerAbility* a = Ability();
    // Only the owner's own bullets count: a bot this client controls gives the owner nothing.
    if (!a || !hit.owner || hit.owner != a->OwnerUnit() || !hit.owner->IsMine()) return;
    AddCombo(hit.owner.Get());
}

void ComboDamageAbillityComponent::AddCombo(CombatConstructionSystem::IDamageDealer* entity) {
    if (!entity || !entity->IsMine()) return;
    if (reset_) StopCoroutine(reset_);
    reset_ = StartCoroutine(ResetRoutine());
    // The number of held buffs is the combo step. With maxCommo 3, the third hit sees n = 2 and
    // adds comboWeaponX3; the fourth sees n = 3, and 3 < 4 returns.
    const auto n = static_cast<int32_t>(ComboBuffIds.size());
    if (maxCommo < static_cast<float>(n + 1)) return;  // the timer was still restarted
    Buff b;
    b.buffType = BuffType::Damage;
    b.multiplier = upgradeWeaponComboValue;
    b.buffID = Engine::Format("comboWeaponX{0}", n + 1);
    b.isTemporary = false;
    const int32_t index = BuffsManager::Of(*world()).ApplyBuff(dynamic_cast<IBuffReceiver*>(entity), b);
    // A refused buff gives -1 and is not kept, so the step does not advance and the next hit tries
    // the same buffID again.
    if (index >= 0) ComboBuffIds.push_back(index);
}

void ComboDamageAbillityComponent::ResetCombo() {
    auto manager = BuffsManager::Of(*world());
    for (int32_t index : ComboBuffIds) manager.RemoveBuff(index);
    ComboBuffIds.clear();
    // Also reached from the end of ResetRoutine, so the handle is dropped here and the next
    // AddCombo has no finished routine to stop.
    reset_ = Engine::RoutineHandle();
}

Engine::Routine ComboDamageAbillityComponent::ResetRoutine() {
    co_await Engine::WaitForSeconds(timeToResetCombo);
    ResetCombo();
}

}  // namespace Quillory::Abilities
