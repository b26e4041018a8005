/*
 * Shows a queue of text banners, with two portraits when a record names both a killer and a
 * victim. Awake finds the local player, or waits for that player to spawn, and then listens to the
 * player's ability receiver. An ability that becomes available turns into a record, and the
 * coroutine started in OnEnable shows the records in order. The local player, the match state and
 * the ability texts come from functions in the per-world statics, each of which may be unset.
 */
#include "match/interface/NotificationManager.h"

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Match {

namespace {
// Null passes through each step, so callers may hand in a missing entity or one without an
// abilities controller.
Abilities::BaseInGameAbiltiesReceiving* ReceiverOf(PlayerBaseEntity* e) {
    auto* c = e ? e->GetComponent<Abilities::PlayerAbilitiesController>() : nullptr;
    return c ? c->Receiver() : nullptr;
}
PlayerBaseEntity* LocalPlayer() {
    const auto& local = Engine::World::Current().Statics<NotificationManager>().localPlayer;
    return local ? local() : nullptr;
}
PlayerBaseEntity* RegisteredPlayer(const std::string& id) {
    const auto* targets = InGameTargets::Instance();
    return targets && !id.empty() ? dynamic_cast<PlayerBaseEntity*>(targets->GetPlayerById(id)) : nullptr;
}
}  // namespace

NotificationManager::Statics& NotificationManager::S() {
    return Engine::World::Current().Statics<NotificationManager>();
}

NotificationManager* NotificationManager::Instance() {
    return S().instance.Get();
}

void NotificationManager::Awake() {
    PlayerBaseEntity* local = LocalPlayer();
    // A local player who exists but is not initialised yet is left to the spawn event below.
    if (local && local->IsInitialized()) {
        ListenTo(*local);
        return;
    }
    Engine::Ref<NotificationManager> self(this);
    PlayerBaseEntity::S().AnyPlayerSpawned.Add(Engine::EventKey::Of(this), [self](PlayerBaseEntity* e) {
        if (self) self->OnAnyPlayerSpawned(e);
    }).Detach();
    // Remembered so that OnDestroy removes the spawn handler only while it is still in place.
    spawnSubscribed_ = true;
}

void NotificationManager::OnAnyPlayerSpawned(PlayerBaseEntity* entity) {
    // The event fires for any player, so the spawns of others are ignored and the wait goes on.
    if (!entity || !entity->IsLocalPlayer()) return;
    ListenTo(*entity);
    PlayerBaseEntity::S().AnyPlayerSpawned.Remove(Engine::EventKey::Of(this));
    spawnSubscribed_ = false;
}

void NotificationManager::ListenTo(PlayerBaseEntity& local) {
    auto* receiver = ReceiverOf(&local);
    if (!receiver) return;
    // Kept so that OnDestroy can find the same receiver again and take the handler off it.
    listened_ = &local;
    Engine::Ref<NotificationManager> self(this);
    receiver->AbilityAvailabilityChanged.AddHandler(Engine::EventKey::Of(this),
                                                    [self](const std::string& name, bool available) {
                                                        if (self) self->OnAbilityAvailabilityChanged(name, available);
                                                    });
}

void NotificationManager::OnEnable() {
    // Set on enabling, so the manager enabled last is the one Instance returns.
    world()->Statics<NotificationManager>().instance = this;
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(ShowQueueRoutine());
}

void NotificationManager::OnDestroy() {
    if (!world()) return;
    if (routine_) StopCoroutine(routine_);
    if (spawnSubscribed_) PlayerBaseEntity::S().AnyPlayerSpawned.Remove(Engine::EventKey::Of(this));
    // The player may be gone before the banner is; the lookup then gives null and there is nothing
    // to remove.
    if (auto* receiver = ReceiverOf(listened_.Get())) receiver->AbilityAvailabilityChanged.Remove(Engine::EventKey::Of(this));
    auto& s = world()->Statics<NotificationManager>();
    if (s.instance.Get() == this) s.instance.Reset();
}

void NotificationManager::Enqueue(InGameNotification record) {
    queue_.push_back(std::move(record));
}

void NotificationManager::OnAbilityAvailabilityChanged(const std::string& name, bool available) {
    // The event also reports abilities that become unavailable, and those raise no banner.
    if (available) ShowAbilityReceived(name);
}

void NotificationManager::ShowAbilityReceived(const std::string& name) {
    const auto& running = S().matchRunning;
    NotificationManager* banner = Instance();
    // An unset matchRunning counts as not running, so nothing is queued until it is supplied.
    if (!running || !running() || !banner) return;
    InGameNotification record;
    const auto& describe = S().abilityDescription;
    // Without a description function the banner still appears, with an empty text.
    record.text = describe ? describe(name) : std::string();
    record.duration = kAbilityBannerSeconds;
    banner->Enqueue(std::move(record));
}

void NotificationManager::FakeCallKilledNotif() {
    PlayerBaseEntity* me = LocalPlayer();
    if (!me) return;
    InGameNotification record;
    record.text = me->Nickname() + " " + Localisation::Localization::Get("key_0351") + " " + me->Nickname();
    // Both ids are the local player's, so the two portraits show the same character.
    record.killerId = me->PlayerId();
    record.victimId = me->PlayerId();
    Enqueue(std::move(record));
}

// The portraits depend on the ids, not on whether the players are found. With both ids set and the
// killer gone, both objects are active and the left one has no texture. With only one id set, both
// are hidden.
void NotificationManager::SetPortraits(const InGameNotification& record) {
    PlayerBaseEntity* victim = record.victimId.empty() ? nullptr : RegisteredPlayer(record.victimId);
    PlayerBaseEntity* killer = record.killerId.empty() ? nullptr : RegisteredPlayer(record.killerId);
    const bool both = !record.victimId.empty() && !record.killerId.empty();
    auto portrait = [](const Engine::Ref<Gui::UITexture>& t, PlayerBaseEntity* who) {
        Gui::UITexture* tex = t.Get();
        if (!tex) return;
        // A player who has left leaves the portrait empty.
        tex->SetMainTexture(who ? std::make_shared<Gui::Texture>(
                                      Gui::Texture{kPortraitPrefix + who->CharacterName() + kPortraitSuffix, 0, 0})
                                : nullptr);
    };
    if (both) {
        portrait(rightTexture, victim);
        portrait(leftTexture, killer);
    }
    if (Gui::UITexture* t = rightTexture.Get()) t->gameObject()->SetActive(both);
    if (Gui::UITexture* t = leftTexture.Get()) t->gameObject()->SetActive(both);
}

// Every record taken is shown and counted, even if its players have left, since the text stands
// without them.
Engine::Routine NotificationManager::ShowQueueRoutine() {
    for (;;) {
        if (!queue_.empty()) {
            InGameNotification record = std::move(queue_.front());
            queue_.pop_front();
            if (Engine::GameObject* c = containerNotification.Get()) c->SetActive(true);
            if (Gui::Label* l = notificationText.Get()) l->SetText(record.text);
            SetPortraits(record);
            ++shown_;
            // Records that arrive during the wait stay queued, so a banner is not cut short by the
            // next one.
            co_await Engine::WaitForSeconds{record.duration};
        }
        // The check on activeSelf avoids switching off an already hidden container each frame.
        if (Engine::GameObject* c = containerNotification.Get(); c && c->activeSelf()) c->SetActive(false);
        co_await Engine::NextFrame{};
    }
}

void NotificationManager::Register(Engine::ComponentRegistry& registry) {
    using Self = NotificationManager;
    registry.Register<Self>("NotificationManager")
        .Reference("containerNotification", &Self::containerNotification)
        .Reference("notificationText", &Self::notificationText)
        .Reference("leftTexture", &Self::leftTexture)
        .Reference("rightTexture", &Self::rightTexture);
}

}  // namespace Quillory::Match
