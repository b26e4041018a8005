/*
 * Turns combat events into repositioning: a shot at the bot that TryDodge answers sets
 * Repositioning and puts the controller in its walking state. Kill events are heard for the
 * brain's whole life, weapon hits only between Activate and Deactivate. Both handlers are detached
 * and hold a raw pointer to the brain, so they have to be removed by key.
 */
#include "bots/brains/GemsGrabFightBotBrain.h"

#include "bots/BaseBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/targeting/BotTargetFinder.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseWeapon.h"

namespace BotAI {

// Leaves the brain unbound and without kill events. SubscribeKills needs a controller, so it has
// to follow InitOnce.
GemsGrabFightBotBrain::GemsGrabFightBotBrain() = default;

GemsGrabFightBotBrain::GemsGrabFightBotBrain(BaseBotAIController& controller) {
    InitOnce(controller);
    SubscribeKills();
}

GemsGrabFightBotBrain::~GemsGrabFightBotBrain() {
    const auto key = Engine::EventKey::Of(this);
    if (BaseBotAIController* c = killsSource_.Get()) c->SecondaryTargetKilled.Remove(key);
    if (auto* w = weapon_.Get()) w->Attacked.Remove(key);
}

void GemsGrabFightBotBrain::SubscribeKills() {
    BaseBotAIController* c = Controller();
    // The remembered source doubles as a guard, so a second call does not add the handler twice.
    if (!c || killsSource_) return;
    killsSource_ = c;
    c->SecondaryTargetKilled.Add(Engine::EventKey::Of(this),
                                 [this](CombatConstructionSystem::IDamageable* d) { OnSecondaryTargetKilled(d); }).Detach();
}

bool GemsGrabFightBotBrain::WeaponCanShoot() const {
    const BaseBotAIController* c = Controller();
    const auto* local = c ? c->BotLocalPlayer() : nullptr;
    const auto* ammo = local ? local->ammo.Get() : nullptr;
    // A bot without an ammo controller counts as able to shoot, so it never repositions for lack
    // of ammo.
    return !ammo || ammo->CanShoot();
}

void GemsGrabFightBotBrain::StartReposition() {
    Repositioning = true;
    if (BaseBotAIController* c = Controller()) c->SetState(BaseBotAIController::ControllerState::Walking, 0.0f);
}

void GemsGrabFightBotBrain::Activate(BaseBotAIController& controller) {
    // Reset before the base activation, so nothing that runs there sees a reposition left from the
    // last fight.
    Repositioning = false;
    RepositionTimer = 0.0f;
    BotBrain::Activate(controller);
    // The controller's shot-at event reaches OnShotAt through the base binding already.
    PlayerBaseEntity* e = BotEntity();
    if (Quillory::Match::BaseWeapon* w = e ? e->Weapon() : nullptr) {
        // Remembered so that Deactivate and the destructor remove the handler from this same
        // weapon, even if the entity holds another by then.
        weapon_ = w;
        w->Attacked.Add(Engine::EventKey::Of(this), [this](ITargetable* t) { OnWeaponShot(t); }).Detach();
    }
}

void GemsGrabFightBotBrain::Deactivate() {
    BotBrain::Deactivate();
    if (auto* w = weapon_.Get()) w->Attacked.Remove(Engine::EventKey::Of(this));
    weapon_ = nullptr;
}

void GemsGrabFightBotBrain::OnShotAt(IDamageDealer* dealer) {
    if (!IsActive()) return;
    if (TryDodge(dynamic_cast<ITargetable*>(dealer))) StartReposition();
}

// True only when the bot cannot fire and its target is in view. With a round ready, or with the
// target hidden, it holds its place.
bool GemsGrabFightBotBrain::NeedsReposition() {
    if (WeaponCanShoot()) return false;
    const BaseBotAIController* c = Controller();
    auto* finder = c && c->BotLocalPlayer() ? c->BotLocalPlayer()->TargetFinder() : nullptr;
    return c && c->Target() && finder && finder->IsTargetVisible(c->Target());
}

}  // namespace BotAI
