/*
 * Registers the visual component classes and connects the match, mob, ability and bot code to them
 * through hooks and events. Wire installs everything in four steps, and the last one extends the
 * character hook set by the third. When a character view is attached, that hook adds its
 * presentation, skin, grass handling and effects, and links its effects to the network controller.
 * Most hooks look up their target when called and do nothing, or return a neutral value, when it
 * is absent.
 */
#include "visuals/VisualsModule.h"

#include "visuals/PartyMembership.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/ILocalPlayerSource.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/scene/GameController.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "abilities/AbilityVisibility.h"
#include "combat/CombatUnit.h"
#include "platform/particles/ParticleSystem.h"
#include "visuals/PlayerCharacterSkin.h"
#include "match/player/presentation/PlayerPresentation.h"

#include <algorithm>
#include "bots/InGameBotsManager.h"
#include "match/controls/joystick/JoystickInput.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/world/pickables/PickableItem.h"
#include "visuals/SkinsData.h"
#include "visuals/TranferEffectData.h"

#include "abilities/DamagingObjectNearPlayerAbilityComponent.h"
#include "abilities/NearbyEnemyShootAbilityComponent.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/RotatorAbilityComponent.h"
#include "match/player/companions/DamageDealCollider.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/BaseWeapon.h"

#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/ChildComponentsCache.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "match/player/entity/IPlayerRules.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

#include "visuals/AboveHeadUIController.h"
#include "visuals/BulletSingleVisualSettings.h"
#include "visuals/BulletVisualSettings.h"
#include "visuals/DamageEffectController.h"
#include "visuals/EffectsShower.h"
#include "visuals/InGameCombinedEffect.h"
#include "visuals/InGameEffect.h"
#include "visuals/InGameParticleEffect.h"
#include "visuals/InGameSwfEffect.h"
#include "visuals/ParticleBulletVisualSettings.h"
#include "visuals/ParticleContainer.h"
#include "visuals/ParticlePlayerEffect.h"
#include "visuals/ParticlePlayerEffectContainer.h"
#include "visuals/ParticlePlayerVariantEffect.h"
#include "visuals/ParticlePoolAutoReturn.h"
#include "visuals/ParticlesManager.h"
#include "visuals/PlayerCommonView.h"
#include "visuals/PlayerEffectsDisplay.h"
#include "visuals/PlayerEffectsShower.h"
#include "visuals/PlayerFloorCursor.h"
#include "visuals/PlayerOwnEffects.h"
#include "visuals/CanShowPlayerGameObject.h"
#include "visuals/CanShowPlayerParticle.h"
#include "visuals/CharacterTargetCircle.h"
#include "visuals/CharacterViewSortController.h"
#include "visuals/CharacterViewSortManager.h"
#include "visuals/DamagePopup.h"
#include "visuals/DamagePopupController.h"
#include "visuals/PlayerGrassVisualController.h"
#include "visuals/Rotator.h"
#include "visuals/SkinLinks.h"

namespace Quillory {

namespace {
// The match's mode, as the players hear it.
Match::GameMode PlayerMode() {
    // Asked of the rules service on each call, so callers get the mode as it stands then.
    return Engine::Services::Of(Engine::World::Current()).Get<Match::IPlayerRules>().CurrentMode();
}
}  // namespace

// Each class adds its own entry to the registry. Components named in templates need this done
// before those templates are read.
void VisualsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    SkinLinks::Register(registry);
    AboveHeadUIController::Register(registry);
    DamagePopup::Register(registry);
    DamagePopupController::Register(registry);
    CharacterTargetCircle::Register(registry);
    CharacterViewSortController::Register(registry);
    CharacterViewSortManager::Register(registry);
    PlayerGrassVisualController::Register(registry);
    CharacterVisualManager::CanShowPlayerGameObject::Register(registry);
    CharacterVisualManager::CanShowPlayerParticle::Register(registry);
    Rotator::Register(registry);
    BulletSingleVisualSettings::Register(registry);
    BulletVisualSettings::Register(registry);
    DamageEffectController::Register(registry);
    EffectsShower::Register(registry);
    InGameCombinedEffect::Register(registry);
    InGameEffect::Register(registry);
    InGameParticleEffect::Register(registry);
    InGameSwfEffect::Register(registry);
    ParticleBulletVisualSettings::Register(registry);
    ParticleContainer::Register(registry);
    ParticlePlayerEffect::Register(registry);
    ParticlePlayerEffectContainer::Register(registry);
    ParticlePlayerVariantEffect::Register(registry);
    ParticlePoolAutoReturn::Register(registry);
    ParticlesManager::Register(registry);
    PlayerCommonView::Register(registry);
    PlayerEffectsShower::Register(registry);
    PlayerFloorCursor::Register(registry);
    PlayerSpecificEffects::Register(registry);
}

namespace {

using Quillory::AboveHeadUIController;
using Quillory::Mobs::MobBaseController;

// Gives mobs their head bars and damage numbers. The hooks fetch the controllers at call time, so
// wiring can run before those exist.
void WireMobVisuals() {
    auto& mobs = MobBaseController::S();
    mobs.headBar = [](MobBaseController& mob, bool show) {
        if (!show) {
            AboveHeadUIController* registry = AboveHeadUIController::Instance();
            // Hiding only looks up the container the mob already has; showing goes through
            // GetMobContainer instead. A mob without a container is left alone.
            Quillory::Match::AboveHeadUIContainer* c = registry ? registry->ContainerOf(mob.transform()) : nullptr;
            if (c) c->gameObject()->SetActive(false);
            return;
        }
        AboveHeadUIController* registry = AboveHeadUIController::Instance();
        Quillory::Match::AboveHeadUIContainer* c = registry ? registry->GetMobContainer(&mob, mob.transform(), mob.headUiUpOffset) : nullptr;
        if (!c) return;
        c->following = true;
        // The bar is bound before its object is activated, so it does not come up with an earlier
        // owner's values. The default Owner leaves the player fields unset, as the bar belongs to
        // a mob.
        if (Quillory::Match::HpBarUI* bar = c->healthBar.Get()) bar->Bind(&mob, Quillory::Match::HpBarUI::Owner{});
        c->gameObject()->SetActive(true);
    };
    mobs.releaseHeadBar = [](MobBaseController& mob) {
        // The transform is the same anchor that GetMobContainer was given, so this finds the
        // container taken for this mob.
        if (AboveHeadUIController* registry = AboveHeadUIController::Instance()) registry->RemoveByAnchor(mob.transform());
    };
    // Hits on mobs float as numbers like hits on players.
    mobs.AnyMobDamaged.Add(Engine::EventKey::Of(&mobs),
                           [](CombatConstructionSystem::IDamageable* mob, CombatConstructionSystem::IDamageDealer* dealer,
                              float damage, const CombatConstructionSystem::DamageParams* params) {
                               // Without a popup controller the hit simply shows no number.
                               if (auto* popups = Quillory::DamagePopupController::Instance())
                                   popups->OnDamage(mob, dealer, damage, params);
                           }).Detach();
}

}  // namespace

namespace {

// Fills the hooks through which abilities reach weapons, damage colliders and rotators without
// knowing those classes. They are stored in the statics of the world that is current when this
// runs.
void WireBuffsAndDots() {
    // The shooting drone fires a player weapon of its own.
    using Quillory::Abilities::NearbyEnemyShootAbilityComponent;
    using Quillory::Match::BaseWeapon;
    auto& drone = Engine::World::Current().Statics<NearbyEnemyShootAbilityComponent>().defaults;
    drone.setupWeapon = [](Engine::GameObject* go, CombatConstructionSystem::IDamageDealer* owner,
                           std::function<float()> damage, std::function<float()> speed, std::function<float()> range) {
        // The three callbacks are moved on to the weapon, which can ask for the drone's damage,
        // speed and range later. An object without a weapon drops them.
        if (auto* w = go ? go->GetComponentInChildren<BaseWeapon>(true) : nullptr)
            w->Setup(owner, std::move(damage), std::move(speed), std::move(range));
    };
    drone.fire = [](Engine::GameObject* go, Quillory::Match::ITargetable* target) {
        // The weapon is searched for on every shot, so no pointer to it outlives the drone's
        // object.
        if (auto* w = go ? go->GetComponentInChildren<BaseWeapon>(true) : nullptr) w->Attack(target);
    };
    drone.aimPointHeight = [](Engine::GameObject* go) {
        auto* w = go ? go->GetComponentInChildren<BaseWeapon>(true) : nullptr;
        // The aim point's height is used if the weapon has one, otherwise the weapon's own.
        // Without a weapon the result is 0, which a caller cannot tell from a real height of 0.
        Engine::Transform* aim = w ? (w->aimPoint ? w->aimPoint.Get() : w->transform()) : nullptr;
        return aim ? aim->position().y : 0.0f;
    };
    drone.ownerBulletSpeed = [](CombatConstructionSystem::IDamageDealer* owner) {
        // The entity's bullet speed already carries its bullet-speed buff.
        const auto* e = dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(owner);
        // An owner that is not a player entity gives 0.
        return e ? e->BulletSpeed() : 0.0f;
    };
    drone.isInvisible = [](Quillory::Match::ITargetable* target) {
        const auto* e = dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(target);
        const Quillory::Match::PlayerCharacterView* view = e ? e->characterView.Get() : nullptr;
        // A target that is not a player, or a player without a view yet, counts as visible.
        return view && view->IsInvisible();
    };

    // The damage triggers of an object beside the owner deal the ability's contact damage.
    Engine::World::Current().Statics<Quillory::Abilities::DamagingObjectNearPlayerAbilityComponent>().defaults.setupDealer =
        [](Engine::GameObject* go, float damage, Quillory::Abilities::PlayerAbility* ability) {
            auto* collider = go ? go->GetComponent<Quillory::Match::DamageDealCollider>() : nullptr;
            if (!collider || !ability) return;
            // The cast gives null when the ability's owner is not a player entity, and Setup still
            // receives the damage with that null owner.
            collider->Setup(damage, dynamic_cast<Quillory::Match::PlayerBaseEntity*>(ability->OwnerUnit()));
        };
    Engine::World::Current().Statics<Quillory::Abilities::RotatorAbilityComponent>().defaults.setRotationSpeed =
        [](Engine::GameObject* go, float speed) {
            // The single-number overload sets the whole rate to (0, speed, 0), so any x or z turn
            // from the template is lost. A speed of 90 makes a quarter turn about y each second.
            if (auto* r = go ? go->GetComponent<Quillory::Rotator>() : nullptr) r->SetEulersPerSecond(speed);
        };
}

}  // namespace

namespace {

using Quillory::PlayerGrassVisualController;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Match::PlayerCharacterView;

namespace {

// Whether the local player is in a party that counts this player among its members.
bool IsInLocalParty(const std::string& playerId) {
    // Until a membership check has been set nobody counts as a party member.
    const auto& membership = Engine::World::Current().Get<PartyMembership>().isInLocalParty;
    return membership && membership(playerId);
}

using Quillory::CharacterVisualManager::CanShowPlayerGameObject;
using Quillory::CharacterVisualManager::CanShowPlayerParticle;

// The handler that the ability's template places beside the system.
CanShowPlayerParticle* ParticleHandler(Particles::ParticleSystem& particle) {
    // One object can carry several handlers, so the one whose system is this very particle system
    // is picked, not simply the first.
    for (auto* c : particle.gameObject()->GetComponents<CanShowPlayerParticle>())
        if (c->System() == &particle) return c;
    return nullptr;
}

// Finds the object's visibility handler and, only when add is set, makes one if there is none.
// Binding passes true and can rely on a result; hiding passes false and must allow for null.
CanShowPlayerGameObject* ObjectHandler(Engine::GameObject& object, bool add) {
    if (auto* c = object.GetComponent<CanShowPlayerGameObject>()) return c;
    if (!add) return nullptr;
    auto* c = object.AddComponent<CanShowPlayerGameObject>();
    // A handler made here has no template to name its object, so it is pointed at the one it sits
    // on. A handler from the template keeps its own setting.
    c->mainObject = &object;
    return c;
}

// The abilities' particles and objects follow their owner's visibility.
void WireAbilityVisibility() {
    // The bool each of these hooks returns tells the ability whether a handler took over the
    // particle or object.
    auto& hooks = Quillory::Abilities::AbilityVisibility::S();
    hooks.bindParticle = [](Particles::ParticleSystem& particle, CombatConstructionSystem::IDamageDealer* owner) {
        auto* unit = dynamic_cast<CombatConstructionSystem::CombatUnit*>(owner);
        // An owner that is not a combat unit has no visibility to follow, so nothing is bound and
        // the caller gets false.
        if (!unit) return false;
        CanShowPlayerParticle* c = ParticleHandler(particle);
        if (!c) {
            // Played without regard to its owner's visibility.
            Engine::Debug::LogError("[CanShowPlayerParticle] the ability's particle '" + particle.gameObject()->name() + "' has no handler",
                                    &particle);
            return false;
        }
        c->Bind(unit);
        return true;
    };
    hooks.stopParticle = [](Particles::ParticleSystem& particle) {
        CanShowPlayerParticle* c = ParticleHandler(particle);
        // Unbinding ends the tie to the owner; false means that there was no handler to release.
        if (c) c->Unbind();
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
        // No handler is added just to hide: an object without one stays untouched and false is
        // returned.
        if (c) c->SetVisible(false);
        return c != nullptr;
    };
}


// Sets up the looks of one character once its view exists: skin, view links, heal numbers, draw
// order, target circle and grass. The grass part comes last because it returns early when its
// controller is missing, and by then the rest is done.
void AttachCharacterVisuals(PlayerBaseEntity& entity, PlayerCharacterView& view, const std::string& skin) {
    Quillory::PlayerCharacterSkin::Apply(view, skin);
    // The animation controller is read from the view on each call, so a view without one reports
    // that idle is not held.
    view.links.abilityHoldsIdle = [](const PlayerCharacterView& v) {
        const auto* animation = v.animationController.Get();
        return animation && animation->IsLockedInIdle();
    };
    // The objects shown with the character's life: bound to the player when shown, else hidden. The
    // grass fade asks every frame, so the list is gathered again only when the character's
    // hierarchy changes.
    using Toggled = Engine::ChildComponentsCache<Quillory::CharacterVisualManager::CanShowPlayerGameObject>;
    // The cache sits behind a shared pointer, so copies of this lambda share one gathered list
    // instead of each collecting its own.
    view.links.setToggledObjectsShown = [toggled = std::make_shared<Toggled>()](PlayerCharacterView& v, bool shown) {
        toggled->ForEach(*v.gameObject(), [&v, shown](Quillory::CharacterVisualManager::CanShowPlayerGameObject* o) {
            if (shown) {
                // Showing binds to the view's player, so the object's handler goes on to follow
                // that player's visibility. Hiding switches it off directly.
                o->Bind(v.Player());
            } else {
                o->SetVisible(false);
            }
        });
    };
    // Called after the link above is set, so that the initial state can go through it.
    view.SetToggledObjectsShown(true);
    // The local player's heals float as numbers like the hits.
    if (entity.IsLocalPlayer()) {
        // The handler holds a Ref and tests it at each heal, as the event may fire when the popup
        // controller or the player is gone.
        Engine::Ref<PlayerBaseEntity> owner(&entity);
        // The event belongs to the entity but the handler is keyed by the view, the object it was
        // added for.
        entity.Healed.Add(Engine::EventKey::Of(&view), [owner](float heal) {
            auto* popups = Quillory::DamagePopupController::Instance();
            if (popups && owner) popups->AddHeal(*owner, heal);
        }).Detach();
    }
    // Outlined models draw in order of their distance to the player camera.
    // The character template carries its sort controller, which joins the match scene's manager
    // when it is enabled; the manager sorts from the player camera.
    if (!view.GetComponent<Quillory::CharacterViewSortController>())
        Engine::Debug::LogError("[CharacterViewSortController] the character template has none", &view);
    // Every attached character comes through here, but only the first to find the manager without
    // a camera source sets it. The lambda captures nothing of that character, so it keeps working
    // after the character is gone.
    if (auto* manager = Quillory::CharacterViewSortManager::Instance(); manager && !manager->cameraPosition) {
        manager->cameraPosition = []() -> std::optional<glm::vec3> {
            const auto* game = Quillory::Match::GameController::Instance();
            const auto* rig = Quillory::Match::PlayerCameraController::instance();
            // No position is given until the local player has spawned and a camera rig exists.
            if (!game || !game->IsLocalPlayerSpawned() || !rig) return std::nullopt;
            return rig->transform()->position();
        };
    }
    // The local player's targeting range on the floor: the character template's circle, or one made
    // here with the default hide distance.
    if (entity.IsLocalPlayer()) {
        auto* circle = view.GetComponentInChildren<Quillory::CharacterTargetCircle>(true);
        if (!circle) {
            auto* holder = Engine::World::Current().CreateGameObject("TargetCircle", view.transform());
            circle = holder->AddComponent<Quillory::CharacterTargetCircle>();
        }
        // A circle component can come without its inner transform, whether it was just made or
        // came from the template, so the child is created for both cases.
        if (!circle->circle) circle->circle = Engine::World::Current().CreateGameObject("Circle", circle->transform())->transform();
        circle->Bind(entity, PlayerMode());
        // The distance goes in squared: a view distance of 8 is passed as 64. This is the starting
        // value from the view; ApplyFromFinder runs after it so that the target finder has the
        // last word.
        circle->ApplyDistanceSqr(view.targetFindDistance * view.targetFindDistance);
        circle->ApplyFromFinder();
    }
    auto* grass = view.GetComponent<PlayerGrassVisualController>();
    if (!grass) {
        Engine::Debug::LogError("[PlayerGrassVisualController] the character template has none", &view);
        return;
    }
    // Must be set before Init, which binds to the player of this view.
    grass->PlayerCharacterView = &view;
    grass->Init();
}

}  // namespace

// Sets the hooks that run for every character and the shared rules on grass and targeting. It
// assigns wireCharacter outright, so anything meant to extend that hook has to be wired
// afterwards.
void WireCharacterVisuals() {
    // Every player's presentation and above-head interface, once its character view is attached.
    Quillory::Match::PlayerConfigurator::S().defaults.wireCharacter =
        [](PlayerBaseEntity& e, PlayerCharacterView& view, const std::string& skin) {
            Quillory::Match::PlayerPresentation::Attach(e, view);
            AttachCharacterVisuals(e, view, skin);
        };
    WireAbilityVisibility();
    // Targeting leaves players hidden in grass alone; a target that hides is lost.
    Quillory::Match::PlayerTargetFindController::S().defaults.isUnitVisible = &PlayerGrassVisualController::IsUnitVisible;
    // The finder and the player controller get the same test. With different ones, the controller
    // could drop a target that the finder would pick again at once.
    Quillory::Match::PlayerController::S().defaults.isUnitVisible = &PlayerGrassVisualController::IsUnitVisible;
    Quillory::Match::PlayerTargetFindController::S().defaults.currentMode = [] {
        return PlayerMode();
    };
    Quillory::Match::GrassGroup::S().defaults.setHiddenInGrass = [](PlayerBaseEntity& p, bool hidden, float delay,
                                                                    int32_t group) {
        if (PlayerGrassVisualController* g = PlayerGrassVisualController::Of(p)) {
            // The controller takes the delay and the group number and decides itself what the
            // change means for visibility.
            g->ChangeGrassGroup(hidden, delay, group);
        } else if (PlayerCharacterView* v = p.characterView.Get()) {
            // A player without a grass controller still has its change reported, at once and
            // without a group. The event carries visibility, so hidden = true is raised as false.
            v->GrassVisibilityChanged.Raise(!hidden);
        }
    };
    // Every player's above-head container comes from the match interface's pooled registry.
    auto& presentation = Quillory::Match::PlayerPresentation::S().defaults;
    // Takes a container for the player, binds it and fills in whose it is. It returns null without
    // a registry or a container, and the caller has to cope with a player that has none.
    presentation.takeContainer = [](PlayerBaseEntity& e, PlayerCharacterView& view) -> Quillory::Match::AboveHeadUIContainer* {
        using Quillory::AboveHeadUIController;
        AboveHeadUIController* registry = AboveHeadUIController::Instance();
        if (!registry) return nullptr;
        const Quillory::Match::GameMode mode = PlayerMode();
        Quillory::Match::AboveHeadUIContainer* c = registry->GetPlayerContainer(e, view.transform(), view.aboveHeadUIOffset, mode);
        if (!c) return nullptr;
        c->following = true;
        registry->BindPlayer(*c, e);
        if (Quillory::Match::HpBarUI* bar = c->healthBar.Get()) {
            Quillory::Match::HpBarUI::Owner owner;
            owner.isPlayer = true;
            owner.local = e.IsLocalPlayer();
            owner.teammate = e.IsLocalTeam();
            owner.nickname = e.Nickname();
            // The local player is excluded first and the team is checked next, so the party is
            // asked only about teammates. A party member on another team is therefore not marked
            // as a squadmate.
            owner.squadmate = !e.IsLocalPlayer() && e.IsLocalTeam() && IsInLocalParty(e.PlayerId());
            bar->Bind(&e, owner);
        }
        // In battle royale the gems counter shows over enemies outside grass.
        if (mode == Quillory::Match::GameMode::BattleRoyale) {
            // The container comes from a pool and can outlast this player, so the callback holds a
            // Ref and answers false once the player is gone.
            Engine::Ref<PlayerBaseEntity> owner(&e);
            c->gemsCounterState = [owner] {
                PlayerBaseEntity* p = owner.Get();
                if (!p || p->IsLocalPlayer() || p->IsLocalTeam()) return false;
                PlayerGrassVisualController* g = PlayerGrassVisualController::Of(*p);
                // An enemy without a grass controller counts as outside grass, so its counter
                // shows.
                return !(g && g->IsInGrass());
            };
            // Applies the new callback at once, rather than leaving the counter in its previous
            // state until the next update.
            c->UpdateGemsCounterVisibility();
        }
        return c;
    };
    presentation.releaseContainer = [](Quillory::Match::AboveHeadUIContainer& c) {
        // When the registry is already gone there is nothing left to return the container to.
        if (auto* registry = Quillory::AboveHeadUIController::Instance()) registry->Remove(&c);
    };
    Quillory::Match::GrassCollider::S().defaults.isRevealed = [](PlayerBaseEntity& p) {
        PlayerGrassVisualController* g = PlayerGrassVisualController::Of(p);
        // A player without a grass controller is never reported as revealed.
        return g && g->IsRevealed();
    };
    // What the local player may aim at changes as units go into and out of grass.
    Quillory::Match::GrassCollider::S().defaults.recheckTarget = [](PlayerBaseEntity& p) {
        // The services come from the world of the player that moved, not from the current one, so
        // the local player found belongs to the same match.
        auto& source = Engine::Services::Of(*p.world()).Get<Quillory::Match::ILocalPlayerSource>();
        PlayerBaseEntity* local = source.LocalPlayer();
        // Only the local player's controller is rechecked. The unit passed on is the player that
        // entered or left the grass, which may or may not be its target.
        auto* controller = local ? local->GetComponent<Quillory::Match::PlayerController>() : nullptr;
        if (controller) PlayerGrassVisualController::RecheckTarget(*controller, &p);
    };
}

}  // namespace

namespace {

using Quillory::DamageEffectController;
using Quillory::PlayerCommonView;
using Quillory::PlayerEffectsShower;
using Quillory::TranferEffectData;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Match::PlayerCharacterView;
using Quillory::Match::PlayerEffectType;

namespace {

// A peer may keep an effect on for at most this long.
constexpr float kMaxRemoteEffectSeconds = 30.0f;

// The effect record a peer's text names, built from this player's own configured effects.
std::optional<TranferEffectData> RemoteRecord(PlayerEffectsShower* shower, const std::string& json) {
    // Text from a peer is used only for the names in it; the record itself is put together by the
    // shower. A missing shower, text of the wrong shape or an empty default name gives no record,
    // while the enemy name and the dealer id may stay empty.
    if (!shower) return std::nullopt;
    const auto names = TranferEffectData::ParseNames(json);
    if (!names || names->poolItemDealer.empty()) return std::nullopt;
    return shower->RecordFromNames(*names);
}

// Joins the player's effects shower and its network controller in both directions: effects named
// by peers are shown here, and effects toggled here are passed on for sending. A player without a
// network controller keeps its effects local.
void WireNetwork(PlayerBaseEntity& e, PlayerEffectsShower& shower) {
    Quillory::Match::PlayerNetworkController* nc = e.networkController.Get();
    if (!nc) return;
    // The handlers live on each other's objects, so both ends are held as Refs. Either one can be
    // destroyed first without leaving the other with a dangling pointer.
    Engine::Ref<PlayerEffectsShower> ref(&shower);
    Engine::Ref<Quillory::Match::PlayerNetworkController> net(nc);
    // The check runs the same lookup as the handlers below, so an effect reported as known is one
    // that they can show.
    nc->links.isKnownEffect = [ref](const std::string& json) { return RemoteRecord(ref.Get(), json).has_value(); };
    const auto key = Engine::EventKey::Of(&shower);
    nc->EffectToggleReceived.Add(key, [ref](const std::string& json, bool on) {
        auto record = RemoteRecord(ref.Get(), json);
        // A vanished shower also ends here, because RemoteRecord gives nothing for null. The uses
        // of ref after this line therefore have a live object.
        if (!record) return;
        if (on) {
            ref->ShowRecord(*record);
        } else {
            ref->HideRecord(*record);
        }
    }).Detach();
    nc->EffectTimedReceived.Add(key, [ref](const std::string& json, float seconds) {
        auto record = RemoteRecord(ref.Get(), json);
        // The peer's time is limited before use: 45 seconds become 30 and -2 become 0.
        if (record) ref->ShowTimed(*record, std::clamp(seconds, 0.0f, kMaxRemoteEffectSeconds));
    }).Detach();
    shower.EffectToggled.Add(key, [net](const std::string& json, bool on) {
        // The text is handed on as the shower raised it, with no parsing on the way out.
        if (net) net->OnEffectToggled(json, on);
    }).Detach();
    shower.EffectTimed.Add(key, [net](const std::string& json, float seconds) {
        if (net) net->OnEffectTimed(json, seconds);
    }).Detach();
}

// Connects the effect components found under the character view. Each part is optional, and a view
// that lacks one just goes without that effect.
void AttachPlayerEffects(PlayerBaseEntity& e, PlayerCharacterView& view) {
    if (PlayerEffectsShower* shower = view.GetComponentInChildren<PlayerEffectsShower>(true)) {
        // Init comes before the network wiring, so the character's own effects are in place when a
        // peer's text is first looked up. The specific effects may be null, for a character that
        // has none of its own.
        shower->Init(view.GetComponentInChildren<Quillory::PlayerSpecificEffects>(true), &e);
        WireNetwork(e, *shower);
    }
    if (PlayerCommonView* common = view.GetComponentInChildren<PlayerCommonView>(true)) {
        Engine::Ref<PlayerCommonView> ref(common);
        // The link is set only when there is a common view. It keeps a Ref, so a later call does
        // nothing once that view is gone.
        view.links.setFloorMarkerShown = [ref](PlayerCharacterView&, bool shown) {
            if (ref) ref->SetMarkerShown(shown);
        };
    }
    if (auto* cursor = view.GetComponentInChildren<Quillory::PlayerFloorCursor>(true)) cursor->Init(&e);
    view.links.playDamageEffect = [](PlayerCharacterView& v, glm::vec3 point, glm::vec3 direction, float damage) {
        // The controller is looked up on the view passed in at each hit, so the link captures
        // nothing and suits whichever view calls it.
        if (auto* c = v.GetComponentInChildren<DamageEffectController>(true))
            c->PlayDamageEffect(point, direction, damage, Render::Color(0, 0, 0, 0));
    };
    view.links.playShakeEffect = [](PlayerCharacterView& v, float seconds) {
        if (auto* c = v.GetComponentInChildren<DamageEffectController>(true)) c->PlayShakeEffect(seconds);
    };
}

// Copies the joystick's state into the plain form that the floor cursor reads, so the cursor does
// not depend on the input classes. No value at all means that there is no joystick, which differs
// from one at rest.
std::optional<Quillory::PlayerFloorCursor::Stick> ReadStick() {
    auto* input = Quillory::Match::JoystickInput::Instance();
    if (!input) return std::nullopt;
    const Quillory::Match::JoystickController& j = input->Joystick();
    Quillory::PlayerFloorCursor::Stick s;
    s.inputActive = j.IsInputAcive();
    s.held = j.IsHeld();
    s.autoHold = j.IsAutoHold();
    s.direction = j.Direction();
    // The length comes from the unclamped value, so a pull beyond the stick's limit still counts
    // in full: (3, 4) gives 5.
    s.unclampedLength = glm::length(j.UnclampedValue());
    s.inPointAutoHold = j.AutoHoldMode() == Quillory::Match::AutoHoldType::InPoint;
    s.holdPointAvailable = j.IsHoldPointShown();
    s.pointRatio = j.HoldPointDistance();
    s.autoHoldProgress = j.AutoHoldProgress();
    return s;
}

}  // namespace

// Adds the effects to what WireCharacterVisuals has set up, and must run after it: run earlier,
// its wireCharacter hook would be overwritten and no player would get effects.
void WirePlayerEffects() {
    auto& configurator = Quillory::Match::PlayerConfigurator::S().defaults;
    // The earlier hook is copied into the lambda before the assignment replaces it. Calling it
    // first means that the skin and view links are in place when the effects are attached.
    configurator.wireCharacter = [previous = configurator.wireCharacter](PlayerBaseEntity& e, PlayerCharacterView& view,
                                                                         const std::string& skin) {
        if (previous) previous(e, view, skin);
        AttachPlayerEffects(e, view);
    };
    // Pickables flash their picker's marker.
    Quillory::Match::PickableItem::S().defaults.blinkMarker = [](PlayerBaseEntity& p, Render::Color color, float time,
                                                                 float stay) {
        // A picker without a common view gets no flash.
        if (PlayerCommonView* c = PlayerCommonView::Of(p)) c->BlinkMarker(color, time, stay);
    };
    auto& cursor = Quillory::PlayerFloorCursor::S().defaults;
    cursor.stick = &ReadStick;
    cursor.cameraRotation = [] {
        const auto* rig = Quillory::Match::PlayerCameraController::instance();
        // Without a camera rig this is the identity rotation, w first, so stick directions are
        // left unturned.
        return rig ? rig->Rotation() : glm::quat(1, 0, 0, 0);
    };
    // A mob's hit shows on its model.
    Quillory::Mobs::MobBaseController::S().damageEffect = [](Quillory::Mobs::MobBaseController& mob, glm::vec3 direction,
                                                            float damage) {
        if (auto* c = mob.GetComponentInChildren<DamageEffectController>(true))
            c->PlayDamageEffect(mob.transform()->position(), direction, damage, Render::Color(0, 0, 0, 0));
    };
    // A dead mob shows no effects any more.
    auto& mobs = Quillory::Mobs::MobBaseController::S();
    mobs.MobDied.Add(Engine::EventKey::Of(&mobs.damageEffect),
                     [](glm::vec3, CombatConstructionSystem::IDamageDealer*, bool, CombatConstructionSystem::IDamageable* mob) {
                         // The event hands over the damageable interface, so a cast is needed to
                         // reach the component and search its children. A damageable that is not a
                         // component is ignored.
                         auto* c = dynamic_cast<Engine::Component*>(mob);
                         if (auto* shower = c ? c->GetComponentInChildren<Quillory::EffectsShower>(true) : nullptr)
                             shower->HideAll();
                     }).Detach();
    // Bots wear the skins of the skins data.
    BotAI::InGameBotsManager::S().defaults.skinsOf = [](const std::string& character) {
        std::vector<std::string> names;
        // The first call loads the skins data. The names keep the order of the asset, and a
        // character without skins gives an empty list.
        for (const auto& s : Quillory::SkinsData::Instance().GetSkinsOfCharacter(character)) names.push_back(s.skinName);
        return names;
    };
}

}  // namespace

// Binds the effects display service and then installs the hooks. The service goes to the world
// passed in, while several hooks go through the current world, so this world should be the current
// one during the call. The visuals step must stay ahead of the effects step, which wraps the hook
// it sets.
void VisualsModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<Match::IPlayerEffectsDisplay>(std::make_shared<PlayerEffectsDisplay>());
    WireMobVisuals();
    WireBuffsAndDots();
    WireCharacterVisuals();
    WirePlayerEffects();
}

}  // namespace Quillory
