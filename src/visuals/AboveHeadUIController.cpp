/*
 * Lends pooled interface containers to anchors in the world and keeps an entry for each loan. The
 * Get methods look the anchor up first and call Take only when no container is found, so asking
 * again gives the same container. BindPlayer then ties a container's visibility to its player's
 * events, and LateUpdate moves the containers every frame. Removal runs in a fixed order: unbind
 * the events, erase the entry, then detach the container and give it to the pool.
 */
#include "visuals/AboveHeadUIController.h"

#include "core/pools/PoolManager.h"
#include "core/settings/Defs.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/interface/UIPointerBase.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace Quillory {

void AboveHeadUIController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AboveHeadUIController>("AboveHeadUIController")
        .Reference("panelForContainers", &AboveHeadUIController::panelForContainers);
}

AboveHeadUIController* AboveHeadUIController::Instance() {
    return Engine::World::Current().Statics<AboveHeadUIController>().instance.Get();
}

void AboveHeadUIController::Awake() {
    world()->Statics<AboveHeadUIController>().instance = this;
    // With no panel configured, the containers are parented to the controller's own transform.
    if (!panelForContainers) panelForContainers = transform();
}

void AboveHeadUIController::OnDestroy() {
    auto& s = world()->Statics<AboveHeadUIController>();
    // The slot is cleared only if it still points here, since the Awake of another controller may
    // have replaced it.
    if (s.instance.Get() == this) s.instance = nullptr;
    // The players can outlive this controller, so its handlers are taken off their events before
    // the entries go.
    for (Entry& e : entries_) Unbind(e);
    entries_.clear();
}

std::optional<std::string> AboveHeadUIController::ModePrefix(Match::GameMode mode) {
    using Match::GameMode;
    switch (mode) {
        case GameMode::TeamDeathmatch:
        case GameMode::Deathmatch: return "CommonContainer";
        case GameMode::GemsGrab:
        case GameMode::BattleRoyale:
        case GameMode::BattleRoyaleTraining: return "GemsGrabContainer";
        case GameMode::FirstStepsTutorial: return "TutorContainer";
        default: return std::nullopt;
    }
}

std::optional<std::string> AboveHeadUIController::PlayerRecord(Match::GameMode mode, bool local, bool teammate) {
    auto prefix = ModePrefix(mode);
    if (!prefix) return std::nullopt;
    // Local is tested before teammate, so a player who is both gets "My". For example,
    // BattleRoyale with local false and teammate true gives "GemsGrabContainerTeammate".
    return *prefix + (local ? "My" : teammate ? "Teammate" : "Enemy");
}

AboveHeadUIController::Entry* AboveHeadUIController::Find(Engine::Transform* anchor) {
    for (Entry& e : entries_)
        if (e.anchor.Get() == anchor) return &e;
    return nullptr;
}

Match::AboveHeadUIContainer* AboveHeadUIController::ContainerOf(Engine::Transform* anchor) const {
    for (const Entry& e : entries_)
        if (e.anchor.Get() == anchor) return e.container.Get();
    return nullptr;
}

Match::AboveHeadUIContainer* AboveHeadUIController::Take(const std::string& record, Engine::Transform* anchor,
                                                         float heightOffset) {
    auto& dealer = dealers_[record];
    // The lookup above creates an empty slot for a new record name. It is filled once, and later
    // requests for that record reuse the same dealer.
    if (!dealer) {
        dealer = std::make_unique<Core::PoolItemUIDealer>();
        dealer->poolRecordGroup = Core::PoolRecordGroup::UI;
        dealer->recordName = record;
        dealer->countToPrepare = 1;
    }
    auto* c = dealer->Get<Match::AboveHeadUIContainer>(panelForContainers.Get());
    // No entry has been added yet, so a failed request leaves the registry unchanged.
    if (!c) return nullptr;
    // A pooled container still holds its previous owner: it forgets it first.
    c->Detach();
    // Remove later passes this name to the pool, so it has to be the record the container was
    // taken under.
    c->recordName = record;
    c->heightOffset = heightOffset;
    c->gameObject()->SetActive(true);
    // The player stays empty until BindPlayer; mobs and damageables never get one here.
    entries_.push_back({anchor, c, nullptr});
    return c;
}

Match::AboveHeadUIContainer* AboveHeadUIController::GetPlayerContainer(Match::PlayerBaseEntity& player,
                                                                       Engine::Transform* anchor, float heightOffset,
                                                                       Match::GameMode mode) {
    // A container already lent to this anchor is returned as it is: the height offset and mode of
    // this call are not applied to it.
    if (Match::AboveHeadUIContainer* c = ContainerOf(anchor)) return c;
    auto record = PlayerRecord(mode, player.IsLocalPlayer(), player.IsLocalTeam());
    if (!record) {
        Engine::Debug::LogError("[AboveHeadUIController.GetPlayerContainer] no container record for game mode " +
                                std::to_string(static_cast<int32_t>(mode)));
        return nullptr;
    }
    return Take(*record, anchor, heightOffset);
}

Match::AboveHeadUIContainer* AboveHeadUIController::GetMobContainer(CombatConstructionSystem::IDamageable* mob,
                                                                    Engine::Transform* anchor, float heightOffset) {
    if (Match::AboveHeadUIContainer* c = ContainerOf(anchor)) return c;
    Match::AboveHeadUIContainer* c = Take(kMobRecord, anchor, heightOffset);
    if (c) {
        // Only a newly taken container is marked and given the mob; one found by its anchor above
        // returns before this.
        c->mobContainer = true;
        c->SetDamageable(mob);
    }
    return c;
}

Match::AboveHeadUIContainer* AboveHeadUIController::GetDamageableContainer(CombatConstructionSystem::IDamageable*,
                                                                           Engine::Transform* anchor,
                                                                           float heightOffset) {
    if (Match::AboveHeadUIContainer* c = ContainerOf(anchor)) return c;
    return Take(kMobRecord, anchor, heightOffset);
}

// Works only for a container that has an entry here; for another one it does nothing. Binding
// again replaces the earlier binding, even when the player is a different one.
void AboveHeadUIController::BindPlayer(Match::AboveHeadUIContainer& container, Match::PlayerBaseEntity& player) {
    Entry* entry = nullptr;
    for (Entry& e : entries_)
        if (e.container.Get() == &container) entry = &e;
    if (!entry) return;
    // Has to run before the new player is stored, because Unbind finds the old handlers through
    // entry.player.
    Unbind(*entry);
    entry->player = &player;
    // The container's address is the key, so Unbind can remove these handlers from the player
    // without touching those of others.
    const auto key = Engine::EventKey::Of(&container);
    Engine::Ref<Match::AboveHeadUIContainer> ref(&container);
    Engine::Ref<Match::PlayerBaseEntity> owner(&player);
    // The handlers hold a Ref and test it, because the container may be gone by the time the event
    // fires.
    player.Killed.Add(key, [ref](const std::string&) {
        if (ref) ref->gameObject()->SetActive(false);
    }).Detach();
    player.Respawned.Add(key, [ref] {
        if (ref) ref->gameObject()->SetActive(true);
    }).Detach();
    if (Match::PlayerCharacterView* v = player.characterView.Get()) {
        v->InvisibilityChanged.Add(key, [ref](bool invisible, bool forced) {
            // A change that is not forced leaves the container as it is.
            if (ref && forced) ref->gameObject()->SetActive(!invisible);
        }).Detach();
    }
}

void AboveHeadUIController::Unbind(Entry& entry) {
    Match::PlayerBaseEntity* p = entry.player.Get();
    Match::AboveHeadUIContainer* c = entry.container.Get();
    // The player is forgotten even when the early return below is taken, so a second Unbind of the
    // same entry does nothing.
    entry.player = nullptr;
    if (!p || !c) return;
    const auto key = Engine::EventKey::Of(c);
    p->Killed.Remove(key);
    p->Respawned.Remove(key);
    if (Match::PlayerCharacterView* v = p->characterView.Get()) v->InvisibilityChanged.Remove(key);
}

void AboveHeadUIController::Return(Match::AboveHeadUIContainer& container, const std::string& record) {
    container.Detach();
    // Without a pool manager the container is only detached from its owner.
    if (Core::PoolManager* m = Core::PoolManager::Instance())
        m->ReturnToPool(Core::PoolType::UI, record, container.gameObject());
}

void AboveHeadUIController::RemoveByAnchor(Engine::Transform* anchor, bool) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->anchor.Get() != anchor) continue;
        Unbind(*it);
        // Copied out first, because erasing the entry destroys the Ref it holds.
        Engine::Ref<Match::AboveHeadUIContainer> c = it->container;
        entries_.erase(it);
        if (c) Return(*c, c->gameObject()->name());
        return;
    }
}

void AboveHeadUIController::Remove(Match::AboveHeadUIContainer* container) {
    if (!container) return;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->container.Get() != container) continue;
        Unbind(*it);
        entries_.erase(it);
        Return(*container, container->recordName);
        return;
    }
    if (Core::Defs::IsVerboseLogging) Engine::Debug::LogError("trToDelete == null!!! Fix me!");
    // A container without an entry still goes back to the pool; the message above appears only
    // with verbose logging.
    Return(*container, container->recordName);
}

// The match camera and the interface's screen-to-world are the screen pointers' own.
void AboveHeadUIController::LateUpdate() {
    const auto& cameras = world()->Statics<Match::UIPointerBase>();
    Render::Camera* camera = cameras.matchCamera ? cameras.matchCamera() : nullptr;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Engine::Transform* anchor = it->anchor.Get();
        Match::AboveHeadUIContainer* c = it->container.Get();
        // An owner destroyed without removing its container leaves a stale anchor behind.
        if (!c) {
            // Erase returns the next entry, so the loop must not advance again here.
            it = entries_.erase(it);
            continue;
        }
        // Advancing before the checks lets every skip below use a plain continue without repeating
        // an entry.
        ++it;
        if (!anchor || !c->following || !camera || !cameras.uiScreenToWorld) continue;
        // The offset is added in world space before projection: an anchor at (3, 0, 5) with an
        // offset of 2 is projected from (3, 2, 5). The screen depth is then replaced by 0, and the
        // container moves only if the interface conversion yields a point.
        const glm::vec3 screen = camera->WorldToScreenPoint(anchor->position() + glm::vec3(0, c->heightOffset, 0));
        if (const auto at = cameras.uiScreenToWorld(glm::vec3(screen.x, screen.y, 0.0f))) c->transform()->SetPosition(*at);
    }
}

}  // namespace Quillory
