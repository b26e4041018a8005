#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "abilities/PlayerAbility.h"
#include "core/collections/CompactOrderedMap.h"
#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace Core {
class PoolItemDealer;
}
namespace Engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Engine
namespace Quillory::Match {
class ITargetable;
}

namespace Quillory::Abilities {

class BaseInGameAbiltiesReceiving;

// The abilities of one player entity in a match: made from the equipped ability ids, switched on
// locally, from the network, by their own duration and by the owner's death or a combat ban.
class PlayerAbilitiesController : public Engine::Behaviour {
  public:
    static constexpr const char* kResourcePathPrefix = "Abilities/";
    static constexpr const char* kTutorialConeTemplate = "ConeShoot_tutor";

    // What the controller asks of the player around it; each unset link answers the neutral value.
    struct Links {
        std::function<Match::GameMode()> currentMode;
        // The catalogue key of an ability item id; empty when unknown.
        std::function<std::string(int32_t itemId)> abilityName;
        // The first-steps tutorial with the local player's cone cat.
        std::function<bool()> tutorialCone;
        // Builds the template at that path under the parent; none when missing.
        std::function<Engine::GameObject*(const std::string& path, Engine::Transform* parent)> instantiate;
        std::function<bool()> ownerCombatBanned;
        std::function<bool()> ownerDead;
        std::function<bool()> ownerIsLocalPlayer;
        // The main ability's clips for the owner's animation controller.
        std::function<void(const std::vector<AbilityKeyWithAnimation>&)> applyAnimations;
        std::function<void()> releaseIdleLock;
        // The owner's client re-applies its ammunition (slot count changed).
        std::function<void(bool keepFill)> reapplyAmmo;
        std::function<bool()> ownerStunned;
        // The damage value of the owner's character stats.
        std::function<float()> ownerBaseDamage;
        // The owner's network controller tells everyone to show the owner even in grass.
        std::function<void()> revealOwner;
        // The object an avatar change scales: the owner's visual object, or the owner's own.
        std::function<Engine::Transform*(bool onlyVisual)> ownerScaleTarget;
        std::function<void(bool on)> setOwnerIgnoresObstacles;
        // The receiver of the team modes (team deathmatch, deathmatch, gem grab), which belongs to
        // the game modes; while unset those modes get the base receiver.
        std::function<BaseInGameAbiltiesReceiving*(PlayerAbilitiesController&)> addModeReceiver;
    };
    struct Statics {
        Engine::Event<CombatConstructionSystem::IDamageDealer*, const std::string&> AnyAbilityActivated;
        Engine::Event<CombatConstructionSystem::IDamageDealer*, const std::string&> AnyAbilityDeactivated;
        // What the composition root supplies to every controller whose own link is unset.
        Links defaults;
    };
    static Statics& S();

    std::string ResourcePathPrefix = kResourcePathPrefix;
    Engine::RefTo<CombatConstructionSystem::IDamageDealer> owner;
    Links links;
    // Set by the charge receiver while the owner's ability runs; not read here.
    bool abilityRunning = false;

    Engine::Event<const std::string&> AbilityActivated;
    Engine::Event<const std::string&> AbilityDeactivated;
    Engine::Event<const std::string&, float> TimedAbilityActivated;
    // The owner was killed (by that killer's name); the abilities are already off.
    Engine::Event<const std::string&> OwnerKilled;

    void Awake() override;

    // Makes the abilities: every id in team deathmatch, else only the last; the last is the main one.
    void Init(const std::vector<int32_t>& ids);
    // Local activation; false under a combat ban. The cost is the charge receiver's.
    bool ActivateAbility(const std::string& name, float cost = 0);
    // The state another client sent.
    void SetAbilityState(const std::string& name, bool on);
    void DeactivateAbility(const std::string& name);
    void DeactivateAll();
    // Called by an ability as it ends.
    void RaiseAbilityDeactivated(const std::string& name);
    // The owner's death: every ability ends, then the receiver hears of it.
    void NotifyOwnerKilled(const std::string& killer);

    bool IsAbilityActive(const std::string& name) const;
    std::string AbilityNameByIndex(size_t index) const;
    PlayerAbility* Find(const std::string& name) const;
    PlayerAbility* MainAbility() const { return mainAbility_.Get(); }
    const std::vector<int32_t>& EquippedAbilityIds() const { return equippedIds_; }
    const std::vector<std::string>& AbilityNames() const { return names_; }

    // The receiver's answers (yes without a receiver).
    bool HasAbility(const std::string& name) const;
    bool HasAbilityId(int32_t index) const;
    bool CanActivateAbility(const std::string& name, int32_t index) const;
    BaseInGameAbiltiesReceiving* Receiver() const { return receiver_.Get(); }
    bool AbilityRunning() const { return abilityRunning; }

    // Of the first active ability; 0 when none is active.
    float CurrentShield() const;
    // Of the first ability whose shields are above 0, active or not.
    float MaxShield() const;
    // Of the first active ability; 0 when none is active.
    int32_t AmmoSlotsBonus() const;
    // Offers the shot to the handlers of the active abilities; the last one asked decides.
    bool TryUseAbilityOnTarget(Match::ITargetable* target) const;
    // Offers a hit to the handlers of the active abilities in the same way; true when one took it
    // whole. damage becomes what is left of it.
    bool TryHandleDamage(int32_t damageKind, float& damage) const;
    // The first active ability with handlers supplies it (possibly none).
    Core::PoolItemDealer* GetAbilityBulletDealer() const;
    Core::PoolItemDealer* GetAbilityBulletDealerOr(Core::PoolItemDealer* fallback) const;

    bool OwnerDead() const { return links.ownerDead && links.ownerDead(); }
    bool OwnerStunned() const { return links.ownerStunned && links.ownerStunned(); }
    float OwnerBaseDamage() const { return links.ownerBaseDamage ? links.ownerBaseDamage() : 0.0f; }
    void RevealOwner() const {
        if (links.revealOwner) links.revealOwner();
    }
    Engine::Transform* OwnerScaleTarget(bool onlyVisual) const {
        return links.ownerScaleTarget ? links.ownerScaleTarget(onlyVisual) : nullptr;
    }
    void SetOwnerIgnoresObstacles(bool on) const {
        if (links.setOwnerIgnoresObstacles) links.setOwnerIgnoresObstacles(on);
    }
    // The catalogue key of an ability item id; empty when unknown.
    std::string AbilityItemName(int32_t id) const { return links.abilityName ? links.abilityName(id) : std::string(); }
    bool OwnerIsLocalPlayer() const { return links.ownerIsLocalPlayer && links.ownerIsLocalPlayer(); }
    void ReapplyAmmo(bool keepFill) const {
        if (links.reapplyAmmo) links.reapplyAmmo(keepFill);
    }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    PlayerAbility* Make(const std::string& name, const std::string& templateName);
    PlayerAbility* FirstActiveWithHandler() const;
    void AddReceiver(Match::GameMode mode);

    std::vector<int32_t> equippedIds_;
    std::vector<std::string> names_;
    Core::CompactOrderedMap<std::string, Engine::Ref<PlayerAbility>> abilities_;
    Engine::Ref<PlayerAbility> mainAbility_;
    Engine::Ref<BaseInGameAbiltiesReceiving> receiver_;
};

}  // namespace Quillory::Abilities
