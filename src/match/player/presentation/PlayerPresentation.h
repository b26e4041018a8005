#pragma once
#include <cstdint>
#include <functional>

#include "combat/feedback/ICombatPlayerPresentation.h"
#include "combat/visibility/ICombatPlayerInvisibility.h"
#include "combat/visuals/ICombatAmmoBarOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {

class AboveHeadUIContainer;
class PlayerBaseEntity;
class PlayerCharacterView;

// How this client draws a character.
enum class CharacterLook : int32_t { Shown = 0, SeeThrough = 1, Hidden = 2 };

// The part of a player that the combat kit's presentation executions drive, kept beside the
// entity on the player object: the character view's shake and invisibility, the animation state
// machine and the above-head ammunition bar.
class PlayerPresentation : public Engine::Behaviour,
                           public CombatConstructionSystem::ICombatPlayerPresentation,
                           public CombatConstructionSystem::ICombatPlayerInvisibility,
                           public CombatConstructionSystem::ICombatAmmoBarOwner {
  public:
    // The match interface's registry of pooled above-head containers; unset (or none given): the
    // presentation builds the least container in code under the player.
    struct Links {
        std::function<AboveHeadUIContainer*(PlayerBaseEntity&, PlayerCharacterView&)> takeContainer;
        std::function<void(AboveHeadUIContainer&)> releaseContainer;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Engine::Ref<PlayerBaseEntity> entity;
    Engine::Ref<PlayerCharacterView> view;
    Links links;

    // Puts the presentation and the above-head interface on the entity's object (every player,
    // owner, copy or bot, once its character view is attached).
    static PlayerPresentation* Attach(PlayerBaseEntity& entity, PlayerCharacterView& view);

    void PlayShakeEffect(float seconds) override;
    void PlayAlternativeDeactivation() override;
    void SetAnimatorEnabled(bool on) override;
    void SetInvisible(bool invisible, bool fullHide) override;
    CombatConstructionSystem::ICombatAmmoBar* AmmoBar() override;

    AboveHeadUIContainer* Container() const { return container_.Get(); }
    CharacterLook Look() const { return look_; }
    bool IsShaking() const;
    bool IsContainerPooled() const { return pooled_; }

    // A pooled container goes back to its registry.
    void OnDestroy() override;

  private:
    Engine::Ref<AboveHeadUIContainer> container_;
    CharacterLook look_ = CharacterLook::Shown;
    double shakeUntil_ = -1;
    bool pooled_ = false;
};

}  // namespace Quillory::Match
