/*
 * Connects player characters to their visuals in two stages. WireCharacterVisuals installs shared
 * hooks: targeting asks the grass visuals whether a unit can be seen, grass groups report hiding
 * to them, and above-head containers are taken from and returned to a registry.
 * AttachCharacterVisuals then works on one player's view and gives it the skin, the draw-order
 * sorting and the grass controller, plus heal numbers and a target circle for the local player.
 * Callbacks stored for later that concern one player hold an Engine::Ref and test it before use,
 * because the player can be gone by then.
 */
#include "bootstrap/CharacterVisualsWiring.h"

#include <algorithm>

#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/control/PlayerController.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "social/party/SquadController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "visuals/AboveHeadUIController.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "platform/engine/GameObject.h"
#include "abilities/AbilityVisibility.h"
#include "combat/CombatUnit.h"
#include "platform/particles/ParticleSystem.h"
#include "visuals/CanShowPlayerGameObject.h"
#include "visuals/CanShowPlayerParticle.h"
#include "visuals/CharacterTargetCircle.h"
#include "visuals/CharacterViewSortController.h"
#include "visuals/CharacterViewSortManager.h"
#include "visuals/DamagePopupController.h"
#include "visuals/PlayerCharacterSkin.h"
#include "visuals/PlayerGrassVisualController.h"

namespace Bootstrap {

using Quillory::PlayerGrassVisualController;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Match::PlayerCharacterView;

namespace {

// Whether the local player is in a party that counts this player among its members.
bool IsInLocalParty(const std::string& playerId) {
    // The member list is only fetched for a real id while a squad exists.
    if (playerId.empty() || !Quillory::SquadController::IsInSquad()) return false;
    const auto ids = Quillory::SquadController::MemberIds();
    return std::find(ids.begin(), ids.end(), playerId) != ids.end();
}

using Quillory::CharacterVisualManager::CanShowPlayerGameObject;
using Quillory::CharacterVisualManager::CanShowPlayerParticle;

// The handler component of a system, added beside it when the template has none.
CanShowPlayerParticle* ParticleHandler(Particles::ParticleSystem& particle, bool add) {
    // One object can carry several handlers, one for each particle system, so the match is made on
    // the system and not on the first handler found.
    for (auto* c : particle.gameObject()->GetComponents<CanShowPlayerParticle>())
        if (c->System() == &particle) return c;
    // Stopping passes false here, so no handler is created merely to be unbound.
    if (!add) return nullptr;
    auto* c = particle.gameObject()->AddComponent<CanShowPlayerParticle>();
    c->particleSystem = &particle;
    return c;
}

// Unlike particles, an object needs a single handler, so the first one found is reused as it is.
// mainObject is set only on a handler added here.
CanShowPlayerGameObject* ObjectHandler(Engine::GameObject& object, bool add) {
    if (auto* c = object.GetComponent<CanShowPlayerGameObject>()) return c;
    if (!add) return nullptr;
    auto* c = object.AddComponent<CanShowPlayerGameObject>();
    c->mainObject = &object;
    return c;
}

// The abilities' particles and objects follow their owner's visibility.
void WireAbilityVisibility() {
    auto& hooks = Quillory::Abilities::AbilityVisibility::S();
    hooks.bindParticle = [](Particles::ParticleSystem& particle, CombatConstructionSystem::IDamageDealer* owner) {
        auto* unit = dynamic_cast<CombatConstructionSystem::CombatUnit*>(owner);
        // The owner is tested before ParticleHandler runs, so an owner that is not a combat unit
        // gets false and leaves no new component behind.
        if (!unit) return false;
        ParticleHandler(particle, true)->Bind(unit);
        return true;
    };
    hooks.stopParticle = [](Particles::ParticleSystem& particle) {
        CanShowPlayerParticle* c = ParticleHandler(particle, false);
        if (c) c->Unbind();
        // The result tells the caller whether a handler was there to take the request.
        return c != nullptr;
    };
    hooks.bindObject = [](Engine::GameObject& object, CombatConstructionSystem::IDamageDealer* owner) {
        auto* unit = dynamic_cast<CombatConstructionSystem::CombatUnit*>(owner);
        if (!unit) return false;
        ObjectHandler(object, true)->Bind(unit);
        return true;
    };
    hooks.hideObject = [](Engine::GameObject& object) {
        CanShowPlayerGameObject* c = ObjectHandler(object, false);
        // Hiding sets the visibility directly and does not unbind, whereas stopParticle does
        // unbind.
        if (c) c->SetVisible(false);
        return c != nullptr;
    };
}

}  // namespace

void WireCharacterVisuals() {
    WireAbilityVisibility();
    // Targeting leaves players hidden in grass alone; a target that hides is lost.
    Quillory::Match::PlayerTargetFindController::S().defaults.isUnitVisible = &PlayerGrassVisualController::IsUnitVisible;
    Quillory::Match::PlayerController::S().defaults.isUnitVisible = &PlayerGrassVisualController::IsUnitVisible;
    Quillory::Match::PlayerTargetFindController::S().defaults.currentMode = [] {
        // The provider is read at each call and not copied now, so one installed after this wiring
        // still takes effect. With none installed the mode is None.
        const auto& modeOf = PlayerBaseEntity::S().defaults.currentMode;
        return modeOf ? modeOf() : Quillory::Match::GameMode::None;
    };
    Quillory::Match::GrassGroup::S().defaults.setHiddenInGrass = [](PlayerBaseEntity& p, bool hidden, float delay,
                                                                    int32_t group) {
        // The grass controller gets the delay and the group as well. Without it the view's event
        // is raised at once and both are dropped. The event carries visibility, so hidden = true
        // is raised as false.
        if (PlayerGrassVisualController* g = PlayerGrassVisualController::Of(p)) {
            g->ChangeGrassGroup(hidden, delay, group);
        } else if (PlayerCharacterView* v = p.characterView.Get()) {
            v->GrassVisibilityChanged.Raise(!hidden);
        }
    };
    // Every player's above-head container comes from the match interface's pooled registry.
    auto& presentation = Quillory::Match::PlayerPresentation::S().defaults;
    presentation.takeContainer = [](PlayerBaseEntity& e, PlayerCharacterView& view) -> Quillory::Match::AboveHeadUIContainer* {
        using Quillory::AboveHeadUIController;
        // Taking a container creates the registry when there is none. Releasing, further down,
        // only uses an existing one, so a late release does not bring a registry back.
        AboveHeadUIController* registry = AboveHeadUIController::EnsureInstance();
        // The entity's own mode link goes before the shared default, and with neither set the mode
        // is None.
        const auto& modeOf = e.links.currentMode ? e.links.currentMode : PlayerBaseEntity::S().defaults.currentMode;
        const Quillory::Match::GameMode mode = modeOf ? modeOf() : Quillory::Match::GameMode::None;
        Quillory::Match::AboveHeadUIContainer* c = registry->GetPlayerContainer(e, view.transform(), view.aboveHeadUIOffset, mode);
        if (!c) return nullptr;
        c->following = true;
        registry->BindPlayer(*c, e);
        // The container may come without a health bar; it is still bound to the player and
        // returned.
        if (Quillory::Match::HpBarUI* bar = c->healthBar.Get()) {
            Quillory::Match::HpBarUI::Owner owner;
            owner.isPlayer = true;
            owner.local = e.IsLocalPlayer();
            owner.teammate = e.IsLocalTeam();
            owner.nickname = e.Nickname();
            // Squadmate is narrower than teammate: a player of the local team who is outside the
            // local party gets teammate = true and squadmate = false. The local player is never
            // marked as a squadmate.
            owner.squadmate = !e.IsLocalPlayer() && e.IsLocalTeam() && IsInLocalParty(e.PlayerId());
            bar->Bind(&e, owner);
        }
        // In battle royale the gems counter shows over enemies outside grass.
        if (mode == Quillory::Match::GameMode::BattleRoyale) {
            // The function stays on the container after this hook returns, so it holds a Ref and
            // not the entity's address. Once the player is gone it answers false.
            Engine::Ref<PlayerBaseEntity> owner(&e);
            c->gemsCounterState = [owner] {
                PlayerBaseEntity* p = owner.Get();
                if (!p || p->IsLocalPlayer() || p->IsLocalTeam()) return false;
                PlayerGrassVisualController* g = PlayerGrassVisualController::Of(*p);
                // A player without a grass controller counts as standing outside grass, so the
                // counter shows.
                return !(g && g->IsInGrass());
            };
            // Runs after gemsCounterState is set, so that the first visibility already comes from
            // it.
            c->UpdateGemsCounterVisibility();
        }
        return c;
    };
    presentation.releaseContainer = [](Quillory::Match::AboveHeadUIContainer& c) {
        if (auto* registry = Quillory::AboveHeadUIController::Instance()) registry->Remove(&c);
    };
    Quillory::Match::GrassCollider::S().defaults.isRevealed = [](PlayerBaseEntity& p) {
        PlayerGrassVisualController* g = PlayerGrassVisualController::Of(p);
        // A player without a grass controller is not revealed.
        return g && g->IsRevealed();
    };
}

void AttachCharacterVisuals(PlayerBaseEntity& entity, PlayerCharacterView& view, const std::string& skin) {
    // The skin goes on first, so the toggled objects and renderers gathered below are those the
    // view has with its skin applied.
    Quillory::PlayerCharacterSkin::Apply(view, skin);
    view.links.abilityHoldsIdle = [](const PlayerCharacterView& v) {
        const auto* animation = v.animationController.Get();
        return animation && animation->IsLockedInIdle();
    };
    // The objects shown with the character's life: bound to the player when shown, else hidden.
    view.links.setToggledObjectsShown = [](PlayerCharacterView& v, bool shown) {
        for (auto* o : v.GetComponentsInChildren<Quillory::CharacterVisualManager::CanShowPlayerGameObject>(true)) {
            if (shown) {
                // Showing binds each object to the view's current player instead of forcing it
                // visible, so the player's own state decides what is seen.
                o->Bind(v.Player());
            } else {
                o->SetVisible(false);
            }
        }
    };
    // Comes after the hook above is set, so that this first showing can already use it.
    view.SetToggledObjectsShown(true);
    // The match's floating numbers; the local player's heals float too.
    Quillory::DamagePopupController::EnsureInstance();
    if (entity.IsLocalPlayer()) {
        Engine::Ref<PlayerBaseEntity> owner(&entity);
        // The handler is keyed by the view. Both the popup controller and the player are checked
        // at each heal, since either may have gone since the handler was added.
        entity.Healed.Add(Engine::EventKey::Of(&view), [owner](float heal) {
            auto* popups = Quillory::DamagePopupController::Instance();
            if (popups && owner) popups->AddHeal(*owner, heal);
        });
    }
    // Outlined models draw in order of their distance to the player camera.
    auto* sort = view.gameObject()->AddComponent<Quillory::CharacterViewSortController>();
    for (Render::Renderer* r : view.MainRenderers())
        if (auto* s = dynamic_cast<Render::SkinnedMeshRenderer*>(r)) sort->skinnedMeshRenderers.emplace_back(s);
    // The manager is shared: the first view attached creates it, and later ones find it through
    // Instance().
    if (!Quillory::CharacterViewSortManager::Instance()) {
        auto* manager = Engine::World::Current().CreateGameObject("CharacterViewSort")->AddComponent<Quillory::CharacterViewSortManager>();
        manager->cameraPosition = []() -> std::optional<glm::vec3> {
            const auto* game = Quillory::Match::GameController::Instance();
            const auto* rig = Quillory::Match::PlayerCameraController::instance();
            // No position is given until the local player has spawned and a camera rig exists, so
            // the caller can tell "no camera yet" from a camera at the origin.
            if (!game || !game->IsLocalPlayerSpawned() || !rig) return std::nullopt;
            return rig->transform()->position();
        };
        manager->Add(sort);
    }
    // The local player's targeting range on the floor.
    if (entity.IsLocalPlayer()) {
        // The holder hangs under the view and the circle under the holder, so both follow the
        // character.
        auto* holder = Engine::World::Current().CreateGameObject("TargetCircle", view.transform());
        auto* circle = holder->AddComponent<Quillory::CharacterTargetCircle>();
        circle->circle = Engine::World::Current().CreateGameObject("Circle", holder->transform())->transform();
        const auto& modeOf = entity.links.currentMode ? entity.links.currentMode : PlayerBaseEntity::S().defaults.currentMode;
        circle->Bind(entity, modeOf ? modeOf() : Quillory::Match::GameMode::None);
        // The distance is passed squared: a targetFindDistance of 8 goes in as 64.
        circle->ApplyDistanceSqr(view.targetFindDistance * view.targetFindDistance);
        // Follows the view's own distance, so whatever the finder sets here is what stays.
        circle->ApplyFromFinder();
    }
    auto* grass = view.GetComponent<PlayerGrassVisualController>();
    // A view that already carries the controller keeps it with its settings; a second one is never
    // added here.
    if (!grass) grass = view.gameObject()->AddComponent<PlayerGrassVisualController>();
    // The view has to be set before Init(), which would otherwise start without one.
    grass->PlayerCharacterView = &view;
    grass->Init();
}

}  // namespace Bootstrap
