/*
 * Opens a damage trigger for a short time when the match starts. Awake turns the box off,
 * WaitForMode retries until the match-start handler is attached, and OnMatchStarted turns the box
 * on and starts the timer that closes it. Each bot that enters gets a delayed hit, and damaged_
 * keeps the ids already hit so that none is hurt twice.
 */
#include "match/world/volumes/StartGameDamageBotCollider.h"

#include "core/singletons/CoroutineRunner.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"

namespace Quillory::Match {

StartGameDamageBotCollider::Statics& StartGameDamageBotCollider::S() {
    return Engine::World::Current().Statics<StartGameDamageBotCollider>();
}

void StartGameDamageBotCollider::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StartGameDamageBotCollider>("StartGameDamageBotCollider")
        .Reference("damageCollider", &StartGameDamageBotCollider::damageCollider)
        .Field("damage", &StartGameDamageBotCollider::damage);
}

void StartGameDamageBotCollider::Awake() {
    const Links& d = world()->Statics<StartGameDamageBotCollider>().defaults;
    Engine::TakeUnset(links, d, &Links::subscribeMatchStarted, &Links::unsubscribeMatchStarted, &Links::localPlayer);
    if (!damageCollider) damageCollider = GetComponent<Engine::BoxCollider>();
    // Off until the match starts, so bots placed inside beforehand are not hit early.
    if (auto* c = damageCollider.Get()) c->SetEnabled(false);
}

void StartGameDamageBotCollider::Start() {
    StartCoroutine(WaitForMode());
}

// The mode controller may not exist yet, so the subscription is tried once a frame until it
// succeeds. Only then is subscribed_ set, which keeps the teardown from removing a handler that
// was never added.
Engine::Routine StartGameDamageBotCollider::WaitForMode() {
    while (!(links.subscribeMatchStarted && links.subscribeMatchStarted(*this))) co_await Engine::NextFrame{};
    subscribed_ = true;
}

void StartGameDamageBotCollider::OnMatchStarted() {
    // The handler leaves at the first match start, so it does not open the trigger a second time.
    if (subscribed_ && links.unsubscribeMatchStarted) links.unsubscribeMatchStarted(*this);
    subscribed_ = false;
    if (auto* c = damageCollider.Get()) c->SetEnabled(true);
    StopCoroutine(disable_);
    disable_ = StartCoroutine(DisableAfterDelay());
}

// Closing the box stops new entries but not hits already scheduled: a bot that enters 1.9 s into
// the window is still hurt at 2.4 s.
Engine::Routine StartGameDamageBotCollider::DisableAfterDelay() {
    co_await Engine::WaitForSeconds(kWindow);
    if (auto* c = damageCollider.Get()) c->SetEnabled(false);
}

void StartGameDamageBotCollider::OnDestroy() {
    StopCoroutine(disable_);
    if (subscribed_ && links.unsubscribeMatchStarted) links.unsubscribeMatchStarted(*this);
}

void StartGameDamageBotCollider::OnTriggerEnter(Engine::Collider* other) {
    auto* targets = InGameTargets::Of(*world());
    auto* e = targets && other ? dynamic_cast<PlayerBaseEntity*>(targets->GetDamageableByCollider(other)) : nullptr;
    if (!e || !e->IsBot()) return;
    // The bot or the trigger may be destroyed during the delay, so the callback holds references
    // and drops the hit if either is gone.
    Engine::Ref<PlayerBaseEntity> bot(e);
    Engine::Ref<StartGameDamageBotCollider> self(this);
    Core::CoroutineRunner::RunAfterDelay(kHitDelay, [bot, self] {
        PlayerBaseEntity* target = bot.Get();
        StartGameDamageBotCollider* zone = self.Get();
        if (!target || !zone) return;
        const std::string id = target->PlayerId();
        // Checked when the hit lands, not on entry. A bot that enters at 0.1 s and again at 0.3 s
        // has hits due at 0.6 s and 0.8 s, and the second finds its id and does nothing.
        if (zone->damaged_.count(id)) return;
        target->ApplyDamage(zone->damage, zone->links.localPlayer ? zone->links.localPlayer() : nullptr, nullptr);
        zone->damaged_.insert(id);
    });
}

}  // namespace Quillory::Match
