/*
 * Turns player deaths into queued records and shows them one after another. The death event
 * reaches OnAnyPlayerKilled, which stores ids and not pointers, since a player may leave while the
 * record waits. A coroutine started in OnEnable takes records from the front, looks the ids up
 * again, fills one of two layouts and holds it for the record's duration. The queue is the only
 * link between the event side and the display side.
 */
#include "match/interface/InGameKillNotificationsController.h"

#include <cctype>

#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}
void SetIcon(const Engine::Ref<Gui::UITexture>& t, const std::string& path) {
    if (Gui::UITexture* tex = t.Get()) tex->SetMainTexture(std::make_shared<Gui::Texture>(Gui::Texture{path, 0, 0}));
}
void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (Gui::Label* label = l.Get()) label->SetText(text);
}
// Gives null for an empty id, when no target registry exists, or when the id belongs to something
// other than a PlayerBaseEntity.
PlayerBaseEntity* RegisteredPlayer(const std::string& id) {
    const auto* targets = InGameTargets::Instance();
    return targets && !id.empty() ? dynamic_cast<PlayerBaseEntity*>(targets->GetPlayerById(id)) : nullptr;
}
}  // namespace

InGameKillNotificationsController* InGameKillNotificationsController::Instance() {
    return Engine::World::Current().Statics<InGameKillNotificationsController>().instance.Get();
}

std::string InGameKillNotificationsController::ProfileIcon(const std::string& characterName) {
    std::string lower = characterName;
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The name "Tom" gives "ItemsIcons/CatProfileIcons/tom_profile_icon".
    return kIconPrefix + lower + kIconSuffix;
}

void InGameKillNotificationsController::Awake() {
    world()->Statics<InGameKillNotificationsController>().instance = this;
    Engine::Ref<InGameKillNotificationsController> self(this);
    // The subscription is keyed by this object and its connection detached, so OnDestroy has to
    // remove it with the same key.
    PlayerBaseEntity::S().AnyPlayerKilled.Add(
        Engine::EventKey::Of(this), [self](PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* killer) {
            if (self) self->OnAnyPlayerKilled(victim, killer);
        }).Detach();
}

void InGameKillNotificationsController::OnEnable() {
    // Stopping the earlier routine keeps a single reader on the queue after a disable and enable.
    // Waiting records survive this, but one already on display has left the queue and is not shown
    // again.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(ShowQueueRoutine());
}

void InGameKillNotificationsController::OnDestroy() {
    if (!world()) return;
    PlayerBaseEntity::S().AnyPlayerKilled.Remove(Engine::EventKey::Of(this));
    auto& s = world()->Statics<InGameKillNotificationsController>();
    if (s.instance.Get() == this) s.instance.Reset();
}

void InGameKillNotificationsController::OnAnyPlayerKilled(PlayerBaseEntity* victim,
                                                          CombatConstructionSystem::IDamageDealer* killer) {
    if (!victim) return;
    InGameNotification record;
    record.victimId = victim->PlayerId();
    // The cast also gives null for a null killer, so a death without a dealer and one by a
    // non-player share the second layout.
    if (auto* player = dynamic_cast<PlayerBaseEntity*>(killer)) {
        record.killerId = player->PlayerId();
        record.killedByPlayer = true;
    } else {
        record.killedByPlayer = false;
        Engine::Debug::Log(victim->Nickname() + " was killed by " + (killer ? killer->idDealer() : std::string("null")) +
                           " |case: " + record.text);
    }
    Enqueue(std::move(record));
}

void InGameKillNotificationsController::Enqueue(InGameNotification record) {
    queue_.push_back(std::move(record));
}

// Each lookup comes before the widgets it feeds, so a false result leaves the layouts untouched.
// Both containers are set in each branch because the previous entry may have used the other one.
bool InGameKillNotificationsController::FillNotification(const InGameNotification& record) {
    PlayerBaseEntity* victim = RegisteredPlayer(record.victimId);
    if (!victim) return false;
    const std::string victimIcon = ProfileIcon(victim->CharacterName());
    if (!record.killedByPlayer) {
        Show(containerSomethingKilledPlayer, true);
        Show(containerPlayerKilledPlayer, false);
        SetIcon(killedByTrapPlayerTexture, victimIcon);
        SetText(killedByTrapNameLabel, victim->Nickname());
        return true;
    }
    PlayerBaseEntity* killer = RegisteredPlayer(record.killerId);
    // A killer who has left drops the whole entry; it does not fall back to the layout without a
    // killer.
    if (!killer) return false;
    Show(containerPlayerKilledPlayer, true);
    Show(containerSomethingKilledPlayer, false);
    SetIcon(killedPlayerTexture, victimIcon);
    SetText(killedNameLabel, victim->Nickname());
    SetIcon(killerPlayerTexture, ProfileIcon(killer->CharacterName()));
    SetText(killerNameLabel, killer->Nickname());
    if (Gui::UITexture* t = killedPlayerTexture.Get()) t->gameObject()->SetActive(true);
    if (Gui::UITexture* t = killerPlayerTexture.Get()) t->gameObject()->SetActive(true);
    // The frame follows the killer's team, not the victim's, and exactly one of the two is on.
    const bool ours = killer->IsLocalTeam();
    Show(teammateKillVisual, ours);
    Show(enemyKillVisual, !ours);
    return true;
}

// Runs for as long as the coroutine lives and handles at most one record per pass. Three kills at
// once, at the default 3 seconds, appear in order, the last after roughly 6 seconds.
Engine::Routine InGameKillNotificationsController::ShowQueueRoutine() {
    for (;;) {
        if (!queue_.empty()) {
            Show(containerNotification, true);
            InGameNotification record = std::move(queue_.front());
            queue_.pop_front();
            // Only entries that could be filled are counted and waited for; a dropped one costs a
            // single frame.
            if (FillNotification(record)) {
                ++shown_;
                co_await Engine::WaitForSeconds{record.duration};
            } else {
                Show(containerNotification, false);
            }
        }
        // This runs after the wait too, so the container goes dark for a frame between two
        // entries.
        if (Engine::GameObject* c = containerNotification.Get(); c && c->activeSelf()) c->SetActive(false);
        // Without this yield an empty queue would spin here and never give the frame back.
        co_await Engine::NextFrame{};
    }
}

void InGameKillNotificationsController::Register(Engine::ComponentRegistry& registry) {
    using Self = InGameKillNotificationsController;
    registry.Register<Self>("InGameKillNotificationsController")
        .Reference("containerNotification", &Self::containerNotification)
        .Reference("containerPlayerKilledPlayer", &Self::containerPlayerKilledPlayer)
        .Reference("containerSomethingKilledPlayer", &Self::containerSomethingKilledPlayer)
        .Reference("teammateKillVisual", &Self::teammateKillVisual)
        .Reference("enemyKillVisual", &Self::enemyKillVisual)
        .Reference("killerPlayerTexture", &Self::killerPlayerTexture)
        .Reference("killerNameLabel", &Self::killerNameLabel)
        .Reference("killedPlayerTexture", &Self::killedPlayerTexture)
        .Reference("killedNameLabel", &Self::killedNameLabel)
        .Reference("killedByTrapPlayerTexture", &Self::killedByTrapPlayerTexture)
        .Reference("killedByTrapNameLabel", &Self::killedByTrapNameLabel);
}

}  // namespace Quillory::Match
