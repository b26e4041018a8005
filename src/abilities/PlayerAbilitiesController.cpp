/*
 * Builds the owner's ability objects from the equipped ids, keeps them in a table by name, and
 * adds one receiver component, chosen by game mode, that answers whether an ability is held and
 * may be used. ActivateAbility starts an ability on request, while SetAbilityState applies a state
 * sent by another client; both raise this controller's event first and the world-wide one after
 * it. Shield, ammo, target and damage queries walk the table and ask the abilities in it. Init
 * must come first, since it fills the table and adds the receiver. Entries are Refs and are tested
 * before use, as the objects can be gone.
 */
#include "abilities/PlayerAbilitiesController.h"

#include "abilities/BRInGameAbilitiesReceiving.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/GadgetBRInGameAbilitiesReceiving.h"
#include "abilities/IAbilityPickupSetting.h"
#include "abilities/HandlerAbilityComponent.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Services.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void PlayerAbilitiesController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerAbilitiesController>("PlayerAbilitiesController")
        .Field("ResourcePathPrefix", &PlayerAbilitiesController::ResourcePathPrefix);
}

namespace {
constexpr const char* kTag = "[PlayerAbilitiesController] ";
}

PlayerAbilitiesController::Statics& PlayerAbilitiesController::S() {
    return Engine::World::Current().Statics<PlayerAbilitiesController>();
}

void PlayerAbilitiesController::Awake() {
    // Only the members listed here are passed on together with the world's defaults, so a new link
    // that needs a default must be added to the list. A link can still be empty afterwards, which
    // is why the other methods test each one before calling it.
    Engine::TakeUnset(links, world()->Statics<PlayerAbilitiesController>().defaults, &Links::currentMode,
                      &Links::abilityName, &Links::tutorialCone, &Links::instantiate,
                      &Links::ownerCombatBanned, &Links::ownerDead, &Links::ownerIsLocalPlayer,
                      &Links::applyAnimations, &Links::releaseIdleLock, &Links::reapplyAmmo,
                      &Links::ownerStunned, &Links::ownerBaseDamage, &Links::revealOwner,
                      &Links::ownerScaleTarget, &Links::setOwnerIgnoresObstacles, &Links::addModeReceiver);
}

void PlayerAbilitiesController::Init(const std::vector<int32_t>& ids) {
    equippedIds_ = ids;
    names_.clear();
    abilities_.clear();
    mainAbility_.Reset();
    const Match::GameMode mode = links.currentMode ? links.currentMode() : Match::GameMode::None;
    // The tutorial rule looks at the local player's cat, for bots too (as the game has it).
    const bool cone = links.tutorialCone && links.tutorialCone();
    const bool every = mode == Match::GameMode::TeamDeathmatch;
    // Team deathmatch makes an ability for each id, the other modes just for the last one. With
    // ids {7, 8, 9} the loop starts at 0 in team deathmatch and at 2 elsewhere, making only 9. The
    // test for an empty list keeps size() - 1 from wrapping round to a huge index.
    for (size_t i = every ? 0 : (ids.empty() ? 0 : ids.size() - 1); i < ids.size(); ++i) {
        const std::string name = links.abilityName ? links.abilityName(ids[i]) : std::string();
        if (name.empty()) {
            Engine::Debug::LogError(std::string(kTag) + "unknown ability id " + std::to_string(ids[i]), this);
            continue;
        }
        // The tutorial changes only the template that is loaded. The ability keeps its own name,
        // so table lookups, events and values work as usual.
        PlayerAbility* ability = Make(name, cone ? kTutorialConeTemplate : name);
        // The last id's ability is the main one. If that id is unknown or its template fails, no
        // earlier ability takes its place.
        if (ability && i + 1 == ids.size()) mainAbility_ = ability;
    }
    // Comes after the loop so that the receiver's Init meets a filled table and a main ability.
    AddReceiver(mode);
    PlayerAbility* main = MainAbility();
    if (main && !main->abilityAnimations.empty() && links.applyAnimations)
        links.applyAnimations(main->abilityAnimations);
}

// The old receiver is destroyed before another is added, so two of them do not answer the same
// events. The mode then picks the type; only battle royale consults the pickup setting, while the
// tutorial and training modes use the charged rule regardless.
void PlayerAbilitiesController::AddReceiver(Match::GameMode mode) {
    using Match::GameMode;
    if (BaseInGameAbiltiesReceiving* old = receiver_.Get()) world()->Destroy(old);
    receiver_.Reset();
    BaseInGameAbiltiesReceiving* r = nullptr;
    switch (mode) {
        case GameMode::TeamDeathmatch:
        case GameMode::Deathmatch:
        case GameMode::GemsGrab:
            if (links.addModeReceiver) r = links.addModeReceiver(*this);
            break;
        case GameMode::BattleRoyale:
            switch (Engine::Services::Of(*world()).Get<IAbilityPickupSetting>().BattleRoyalePickups()) {
                case AbilityPickups::Picked:
                    r = gameObject()->AddComponent<BRInGameAbilitiesReceiving>();
                    break;
                case AbilityPickups::PickedWithGadget:
                    r = gameObject()->AddComponent<GadgetBRInGameAbilitiesReceiving>();
                    break;
                case AbilityPickups::Charged:
                    r = gameObject()->AddComponent<AbilitySystem::OneAbillityBRInGameAbiltiesReceiving>();
                    break;
            }
            break;
        case GameMode::FirstStepsTutorial:
        case GameMode::BattleRoyaleTraining:
            r = gameObject()->AddComponent<AbilitySystem::OneAbillityBRInGameAbiltiesReceiving>();
            break;
        default:
            break;
    }
    // Catches the modes without a case, a missing addModeReceiver link and a link that returned
    // null, so there is a receiver to store and initialise on each path.
    if (!r) r = gameObject()->AddComponent<BaseInGameAbiltiesReceiving>();
    // Stored before Init, so code that Init calls can already reach it through the controller.
    receiver_ = r;
    r->Init(this);
}

// Abilities end before OwnerKilled is raised, so its listeners find them already deactivated. A
// deactivation handler may destroy this controller, hence the test of self in between.
void PlayerAbilitiesController::NotifyOwnerKilled(const std::string& killer) {
    Engine::Ref<PlayerAbilitiesController> self(this);
    DeactivateAll();
    if (self) (void)Engine::RaiseFor(*this, OwnerKilled, killer);
}

bool PlayerAbilitiesController::HasAbility(const std::string& name) const {
    BaseInGameAbiltiesReceiving* r = Receiver();
    return !r || r->HaveAbility(name);
}

bool PlayerAbilitiesController::HasAbilityId(int32_t index) const {
    BaseInGameAbiltiesReceiving* r = Receiver();
    return !r || r->HaveAbility(index);
}

// Without a receiver the answer is yes, as in both HasAbility checks: restrictions come only from
// the receiver.
bool PlayerAbilitiesController::CanActivateAbility(const std::string& name, int32_t index) const {
    BaseInGameAbiltiesReceiving* r = Receiver();
    return !r || r->CanActivateAbility(name, index);
}

// The first active ability in table order decides, even if its shield is 0; shields are not added
// up. MaxShield differs: it also asks inactive abilities and passes over those that report 0.
float PlayerAbilitiesController::CurrentShield() const {
    for (const auto& [name, ref] : abilities_)
        if (const PlayerAbility* a = ref.Get(); a && a->IsActive()) return a->CurrentShield();
    return 0;
}

float PlayerAbilitiesController::MaxShield() const {
    for (const auto& [name, ref] : abilities_) {
        PlayerAbility* a = ref.Get();
        if (!a) continue;
        if (const float m = a->MaxShield(); m > 0) return m;
    }
    return 0;
}

PlayerAbility* PlayerAbilitiesController::Make(const std::string& name, const std::string& templateName) {
    // The name comes from another client's property through the catalogue: keep it a plain name.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        Engine::Debug::LogError(std::string(kTag) + "unsafe ability name \"" + name + "\"", this);
        return nullptr;
    }
    const std::string path = ResourcePathPrefix + templateName;
    Engine::GameObject* go = nullptr;
    // The link, when set, replaces loading through Resources altogether; if it returns null, the
    // template is not tried by the other way.
    if (links.instantiate) {
        go = links.instantiate(path, transform());
    } else if (auto tpl = Engine::Resources::Current().LoadTemplate(path)) {
        go = Engine::Resources::Current().Instantiate(*tpl, transform());
    }
    PlayerAbility* ability = go ? go->GetComponentInChildren<PlayerAbility>() : nullptr;
    if (!ability) {
        Engine::Debug::LogError(std::string(kTag) + "ability template \"" + path + "\" missing", this);
        // An object without a PlayerAbility in it is of no use here, and would otherwise stay
        // under the owner's transform.
        if (go) world()->Destroy(go);
        return nullptr;
    }
    go->transform()->SetLocalPosition(glm::vec3(0));
    go->SetActive(true);
    // The controller, owner and local-player flag are set before Init, so the ability can rely on
    // them there.
    ability->controller = this;
    ability->owner = owner;
    ability->ownerIsLocalPlayer = OwnerIsLocalPlayer();
    ability->Init(name);
    // names_ keeps the order of creation for AbilityNameByIndex. A name made twice is listed once,
    // while the table entry moves to the newer object.
    if (abilities_.find(name) == abilities_.end()) names_.push_back(name);
    abilities_[name] = ability;
    return ability;
}

// Does not ask CanActivateAbility, so a caller that wants the receiver's rule must check it first.
// False means that combat is banned or the name is unknown. Once Activate has been called the
// result is true, even when a handler of the events stops the rest of the method.
bool PlayerAbilitiesController::ActivateAbility(const std::string& name, float /*cost*/) {
    if (links.ownerCombatBanned && links.ownerCombatBanned()) return false;
    PlayerAbility* ability = Find(name);
    if (!ability) {
        Engine::Debug::LogError(std::string(kTag) + "no ability \"" + name + "\"", this);
        return false;
    }
    // Activate and the event handlers may destroy the ability, so it is reached again through this
    // Ref for the timed event.
    const Engine::Ref<PlayerAbility> activated(ability);
    ability->Activate();
    if (!Engine::RaiseFor(*this, AbilityActivated, name)) return true;
    if (!Engine::RaiseFor(*this, world()->Statics<PlayerAbilitiesController>().AnyAbilityActivated, owner.Get(), name)) return true;
    if (PlayerAbility* a = activated.Get(); a && a->isAbilityTemporary)
        (void)Engine::RaiseFor(*this, TimedAbilityActivated, name, a->Duration());
    return true;
}

// Skips the combat ban that ActivateAbility applies, since the other client has already decided.
void PlayerAbilitiesController::SetAbilityState(const std::string& name, bool on) {
    PlayerAbility* ability = Find(name);
    if (!ability) {
        // Another client's message: a name this copy does not hold is dropped.
        Engine::Debug::LogError(std::string(kTag) + "ability state for unknown \"" + name + "\"", this);
        return;
    }
    Engine::Ref<PlayerAbilitiesController> self(this);
    if (on) {
        ability->Activate();
        // A receiver listening to this controller hears the event below; a second, direct call
        // charged a gems-grab price twice on remote copies.
        if (BaseInGameAbiltiesReceiving* r = Receiver(); r && r->Controller() != this) r->OnAbilityActivated(name);
        if (!self || !Engine::RaiseFor(*this, AbilityActivated, name)) return;
        (void)Engine::RaiseFor(*this, world()->Statics<PlayerAbilitiesController>().AnyAbilityActivated, owner.Get(), name);
        return;
    }
    // The idle lock is released even if the ability has already ended here, because nothing above
    // tests IsActive.
    if (links.releaseIdleLock) links.releaseIdleLock();
    ability->Deactivate();
    if (!self) return;
    if (BaseInGameAbiltiesReceiving* r = Receiver()) r->OnAbilityDeactivated(name);
    if (!self) return;
    // Raised once more even when the ability's own end raised it already, as the game does: its
    // listeners (the network copy's interface and views) see every network deactivation.
    if (!Engine::RaiseFor(*this, AbilityDeactivated, name)) return;
    (void)Engine::RaiseFor(*this, world()->Statics<PlayerAbilitiesController>().AnyAbilityDeactivated, owner.Get(), name);
}

// An unknown or already inactive ability is passed over silently, so asking twice does not run its
// end twice.
void PlayerAbilitiesController::DeactivateAbility(const std::string& name) {
    if (PlayerAbility* a = Find(name); a && a->IsActive()) a->Deactivate();
}

void PlayerAbilitiesController::DeactivateAll() {
    // Deactivation raises events whose handlers may change the table: walk a copy.
    std::vector<Engine::Ref<PlayerAbility>> all;
    for (const auto& [name, ref] : abilities_) all.push_back(ref);
    // IsActive is tested when each turn comes, not while copying, because ending one ability may
    // have ended or destroyed a later one.
    for (const auto& ref : all)
        if (PlayerAbility* a = ref.Get(); a && a->IsActive()) a->Deactivate();
}

void PlayerAbilitiesController::RaiseAbilityDeactivated(const std::string& name) {
    if (!Engine::RaiseFor(*this, AbilityDeactivated, name)) return;
    (void)Engine::RaiseFor(*this, world()->Statics<PlayerAbilitiesController>().AnyAbilityDeactivated, owner.Get(), name);
}

// Null means either that the name was never made or that its object has since been destroyed while
// the entry remained.
PlayerAbility* PlayerAbilitiesController::Find(const std::string& name) const {
    const auto it = abilities_.find(name);
    return it == abilities_.end() ? nullptr : it->second.Get();
}

bool PlayerAbilitiesController::IsAbilityActive(const std::string& name) const {
    const PlayerAbility* a = Find(name);
    return a && a->IsActive();
}

// Counts the abilities made, not the equipped ids: in battle royale with ids {7, 8, 9}, index 0 is
// the ability of id 9. Past the end the name is empty.
std::string PlayerAbilitiesController::AbilityNameByIndex(size_t index) const {
    return index < names_.size() ? names_[index] : std::string();
}

int32_t PlayerAbilitiesController::AmmoSlotsBonus() const {
    for (const auto& [name, ref] : abilities_)
        if (const PlayerAbility* a = ref.Get(); a && a->IsActive()) return a->AmmoSlotsBonus();
    return 0;
}

// The walk goes on after a handler has reported success; later handlers receive the same flag and
// can see that the target was dealt with.
bool PlayerAbilitiesController::TryUseAbilityOnTarget(Match::ITargetable* target) const {
    bool handled = false;
    for (const auto& [name, ref] : abilities_) {
        const PlayerAbility* a = ref.Get();
        if (!a || !a->IsActive() || !a->HasHandler()) continue;
        for (const auto& h : a->Handlers())
            if (HandlerAbilityComponent* c = h.Get()) c->TryUseAbilityOnTarget(handled, target);
    }
    return handled;
}

// Handlers share one damage value by reference, so their changes build on each other: if one cuts
// 100 to 50, the next starts from 50. The caller reads the result from damage, and the return
// value only tells whether it was handled.
bool PlayerAbilitiesController::TryHandleDamage(int32_t damageKind, float& damage) const {
    bool handled = false;
    for (const auto& [name, ref] : abilities_) {
        const PlayerAbility* a = ref.Get();
        if (!a || !a->IsActive() || !a->HasHandler()) continue;
        // A handler may end its ability: the list is copied first.
        const auto handlers = a->Handlers();
        for (const auto& h : handlers)
            if (HandlerAbilityComponent* c = h.Get()) c->TryHandle(damageKind, handled, damage);
    }
    return handled;
}

PlayerAbility* PlayerAbilitiesController::FirstActiveWithHandler() const {
    for (const auto& [name, ref] : abilities_)
        if (PlayerAbility* a = ref.Get(); a && a->IsActive() && a->HasHandler()) return a;
    return nullptr;
}

Core::PoolItemDealer* PlayerAbilitiesController::GetAbilityBulletDealer() const {
    return GetAbilityBulletDealerOr(nullptr);
}

Core::PoolItemDealer* PlayerAbilitiesController::GetAbilityBulletDealerOr(
    Core::PoolItemDealer* fallback) const {
    PlayerAbility* a = FirstActiveWithHandler();
    if (!a) return fallback;
    // HasHandler was true for this ability, so the list has a front. If that handler's object is
    // gone the result is null, not the fallback, which serves only when no active ability has a
    // handler.
    HandlerAbilityComponent* first = a->Handlers().front().Get();
    return first ? first->GetBulletDealer() : nullptr;
}

}  // namespace Quillory::Abilities
