/*
 * Connects a player's abilities controller to the entity, network, animation and ammunition code
 * through callbacks and events. The public function only installs defaults; the per-player work
 * happens later, when the configurator calls the installed hook for an entity. Local activations
 * flow from the controller's events to the network and the animation, while activations received
 * from the network set the controller's state. The per-player callbacks hold Refs and test them
 * before use, since the components on either side may be gone by then.
 */
#include "bootstrap/PlayerAbilitiesWiring.h"

#include <array>

#include "abilities/PlayerAbilitiesController.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"

namespace Bootstrap {

namespace {

using Quillory::Abilities::AbilityKeyWithAnimation;
using Quillory::Abilities::PlayerAbilitiesController;
using Quillory::Abilities::PlayerAbility;
using Quillory::Match::PlayerAnimationController;
using Quillory::Match::PlayerBaseEntity;

// The cat whose tutorial ability is the cone shot.
constexpr int32_t kTutorialConeCat = 9002;

// The override clip an ability animation key replaces is named after the key.
constexpr std::array<const char*, 8> kAnimationKeyNames = {
    "AbilityIdleUpLayer", "AbilityShootUpLayer",   "AbilityTurnLeftUpLayer", "AbilityTurnRightUpLayer",
    "AbilityWalkUpLayer", "AbilityPreWalkUpLayer", "AbilityActivateUpLayer", "AbilityDeactivateUpLayer"};

// Copies the state at this moment into the animation's own struct, so the animation side never
// keeps a pointer to an ability that the controller owns.
PlayerAnimationController::Ability FlagsOf(const PlayerAbility& a) {
    PlayerAnimationController::Ability f;
    f.active = a.IsActive();
    f.lockInIdleState = a.lockInIdleState;
    f.haveActivateAbilityAnimation = a.haveActivateAbilityAnimation;
    f.haveDeactivateAbilityAnimation = a.haveDeactivateAbilityAnimation;
    f.blockShootWithActiveAbility = a.blockShootWithActiveAbility;
    return f;
}

// An id the catalogue lacks and an id of another item type both give an empty name, so a cat's id
// is never taken for an ability.
std::string AbilityItemName(int32_t id) {
    const auto key = Quillory::ItemCatalog::Instance().GetItemKey(id);
    return key && key->Type == Quillory::ItemType::Ability ? key->Name : std::string();
}

// A bot takes the default (first) ability of every level of its cat, in the table's order; a name
// the catalogue lacks gives -1, which the controller skips.
std::vector<int32_t> BotAbilityIds(const std::string& character) {
    const auto* table = Quillory::RemoteConfigs::AbilitiesConfig<Quillory::AbilitiesBelongingToCatsConfig>();
    const auto* levels = table ? table->Find(character) : nullptr;
    if (!levels) {
        Engine::Debug::LogError("[PlayerAbilities] no abilities table for cat \"" + character + "\"");
        return {};
    }
    std::vector<int32_t> ids;
    // Levels without names are skipped, so the result can be shorter than the table: levels
    // holding {A, B}, {} and {C} give the ids of A and C. The position in the result is therefore
    // not the level.
    for (const auto& [level, names] : *levels) {
        if (names.empty()) continue;
        ids.push_back(Quillory::ItemCatalog::Instance().GetId(Quillory::ItemType::Ability, names.front()));
    }
    return ids;
}

bool TutorialCone(Quillory::Match::GameMode mode) {
    // The mode is tested first, so the realtime client and the local player's properties are read
    // only in the tutorial.
    if (mode != Quillory::Match::GameMode::FirstStepsTutorial) return false;
    auto& client = Realtime::RealtimeClient::Of(Engine::World::Current());
    const std::string cat = Quillory::Match::RealtimePlayerProperties::GetCharacter(client.LocalPlayer());
    return Quillory::ItemCatalog::Instance().GetId(Quillory::ItemType::Cat, cat) == kTutorialConeCat;
}

// Links both ways: the animation asks the controller for ability flags, and the controller tells
// the animation to release the idle lock or swap clips. The character view must already be set on
// the entity, otherwise nothing is linked.
void WireAnimation(PlayerBaseEntity& e, PlayerAbilitiesController& c) {
    PlayerAnimationController* animation = e.characterView ? e.characterView->animationController.Get() : nullptr;
    if (!animation) return;
    Engine::Ref<PlayerAbilitiesController> ctrl(&c);
    Engine::Ref<PlayerAnimationController> anim(animation);
    animation->links.currentAbility = [ctrl]() -> std::optional<PlayerAnimationController::Ability> {
        // No main ability, like a controller that is gone, gives nullopt, which differs from an
        // ability whose flags are all false.
        const PlayerAbility* main = ctrl ? ctrl->MainAbility() : nullptr;
        if (!main) return std::nullopt;
        return FlagsOf(*main);
    };
    animation->links.abilityByName =
        [ctrl](const std::string& name) -> std::optional<PlayerAnimationController::Ability> {
        const PlayerAbility* a = ctrl ? ctrl->Find(name) : nullptr;
        if (!a) return std::nullopt;
        return FlagsOf(*a);
    };
    c.links.releaseIdleLock = [anim] {
        if (anim) anim->ReleaseIdleLock();
    };
    c.links.applyAnimations = [anim](const std::vector<AbilityKeyWithAnimation>& list) {
        if (!anim) return;
        for (const auto& entry : list) {
            // The key indexes the eight names above, so only 0 to 7 are accepted: key 2 replaces
            // "AbilityTurnLeftUpLayer", while -1 and 8 are skipped. The name order must therefore
            // follow the key numbers in the ability data.
            if (entry.key < 0 || static_cast<size_t>(entry.key) >= kAnimationKeyNames.size()) continue;
            anim->ApplyAbilityAnimations(kAnimationKeyNames[static_cast<size_t>(entry.key)],
                                         {entry.animationClip});
        }
    };
    // A copy's animation follows the state its owner sends; the owner's follows its controller.
    if (!e.IsMine()) return;
    const auto key = Engine::EventKey::Of(animation);
    c.AbilityActivated.Add(key, [ctrl, anim](const std::string& name) {
        // The event carries only the name, so the ability is looked up again and its flags are
        // those at the time of the event.
        const PlayerAbility* a = ctrl ? ctrl->Find(name) : nullptr;
        if (anim && a) anim->OnAbilityActivated(FlagsOf(*a));
    });
    c.AbilityDeactivated.Add(key, [ctrl, anim](const std::string& name) {
        const PlayerAbility* a = ctrl ? ctrl->Find(name) : nullptr;
        if (anim && a) anim->OnAbilityDeactivated(FlagsOf(*a));
    });
}

// Runs for one entity once its components exist. It fills the links on both the controller and the
// entity, subscribes to the events, and leaves the animation to WireAnimation.
void WireAbilities(PlayerBaseEntity& e) {
    auto* c = e.GetComponent<PlayerAbilitiesController>();
    // A controller already on the object is reused, so the entity does not end up with a second
    // one holding separate state.
    if (!c) c = e.gameObject()->AddComponent<PlayerAbilitiesController>();
    c->owner = &e;
    Engine::Ref<PlayerBaseEntity> entity(&e);
    Engine::Ref<PlayerAbilitiesController> ctrl(c);
    // When the entity is gone, these three answer false: not banned, not dead, not the local
    // player.
    c->links.ownerCombatBanned = [entity] { return entity && entity->IsCombatBanned(); };
    c->links.ownerDead = [entity] { return entity && entity->IsKilled(); };
    c->links.ownerIsLocalPlayer = [entity] { return entity && entity->IsLocalPlayer(); };
    c->links.reapplyAmmo = [entity](bool keepFill) {
        // The player controller is looked up at each call, so it may be added after this wiring.
        // Entities without one skip the ammunition step.
        auto* pc = entity ? entity->GetComponent<Quillory::Match::PlayerController>() : nullptr;
        if (pc) pc->SetupAmmo(keepFill);
    };
    e.links.initAbilities = [ctrl](const std::vector<int32_t>& ids) {
        if (ctrl) ctrl->Init(ids);
    };
    e.links.deactivateAbilities = [ctrl] {
        if (ctrl) ctrl->DeactivateAll();
    };
    e.links.tryUseAbilityOnTarget = [ctrl](Quillory::Match::ITargetable* target) {
        return ctrl && ctrl->TryUseAbilityOnTarget(target);
    };
    e.links.abilityBulletDealer = [ctrl]() -> Core::PoolItemDealer* {
        return ctrl ? ctrl->GetAbilityBulletDealer() : nullptr;
    };
    const auto key = Engine::EventKey::Of(c);
    // Death switches the abilities off directly, without waiting for a network message. The
    // event's text is not needed.
    e.Killed.Add(key, [ctrl](const std::string&) {
        if (ctrl) ctrl->DeactivateAll();
    });
    if (Quillory::Match::PlayerNetworkController* net = e.networkController.Get()) {
        // Received states are applied on every entity with a network controller, whether owned or
        // a copy.
        net->AbilityActivationReceived.Add(key, [ctrl](const std::string& name, bool on) {
            if (ctrl) ctrl->SetAbilityState(name, on);
        });
        // Only the owner reports its toggles. If copies did so too, a state applied from the
        // network could be sent out again.
        if (e.IsMine()) {
            Engine::Ref<Quillory::Match::PlayerNetworkController> sender(net);
            c->AbilityActivated.Add(key, [sender](const std::string& name) {
                if (sender) sender->OnAbilityToggled(name, true);
            });
            c->AbilityDeactivated.Add(key, [sender](const std::string& name) {
                if (sender) sender->OnAbilityToggled(name, false);
            });
        }
    }
    WireAnimation(e, *c);
}

}  // namespace

void WirePlayerAbilities() {
    auto& d = PlayerAbilitiesController::S().defaults;
    // This copies the callback as it is now, so the match controller's currentMode must be set
    // before this function runs; a later change there does not reach the abilities.
    d.currentMode = Quillory::Match::GameController::S().defaults.currentMode;
    d.abilityName = &AbilityItemName;
    auto mode = d.currentMode;
    // The copied callback may be empty, and calling an empty std::function throws, so it is tested
    // first. Without a mode there is no tutorial cone.
    d.tutorialCone = [mode] { return mode && TutorialCone(mode()); };
    Quillory::Match::PlayerConfigurator::S().defaults.wireAbilities = &WireAbilities;
    PlayerBaseEntity::S().defaults.botAbilities = &BotAbilityIds;
    // Only the local player has a controller: its ammunition slots grow with its active ability.
    Quillory::Match::PlayerController::S().defaults.ammoSlotsBonus = [] {
        auto* gc = Quillory::Match::GameController::Instance();
        PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
        auto* c = me ? me->GetComponent<PlayerAbilitiesController>() : nullptr;
        // No match, no local player or no controller means no extra slots.
        return c ? c->AmmoSlotsBonus() : 0;
    };
}

}  // namespace Bootstrap
