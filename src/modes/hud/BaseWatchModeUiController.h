/*
 * Declares the spectator controller and the points where a mode can vary it. The virtual methods
 * supply and maintain the target list, while the non-virtual ones choose by index from whatever
 * Targets() returns and move the camera. The instance and the TargetChanged event are kept per
 * world, so other screens can find the controller and follow its choice. Init must run before
 * deaths and respawns have any effect.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClickTarget.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::Hud {

class LikeShower;

// Spectator mode: while the local player is dead the match camera follows another living player,
// the killer when it can; next and previous switch targets; a target's death passes the camera on.
class BaseSpectatorUiController : public Engine::Behaviour, public Gui::ClickTarget {
public:
    using PlayerBaseEntity = Match::PlayerBaseEntity;
    using Targets_t = std::vector<Engine::Ref<PlayerBaseEntity>>;
    static void Register(Engine::ComponentRegistry& registry);
    // Written over T so that a derived screen can bind these inherited members with its own
    // builder; the casts turn the base member pointers into pointers of T.
    template <class T>
    static void BindFields(Engine::ComponentRegistry::Builder<T>& b) {
        using G = Engine::Ref<Engine::GameObject> T::*;
        b.Reference("container", static_cast<G>(&T::container))
            .Reference("buttons", static_cast<G>(&T::buttons))
            .Reference("likeShower", static_cast<Engine::Ref<LikeShower> T::*>(&T::likeShower))
            .Field("delayToSelectFirstTarget", static_cast<float T::*>(&T::delayToSelectFirstTarget))
            .Reference("likeButton", static_cast<G>(&T::likeButton));
    }

    // Squared distance up to which the camera glides to a new target instead of jumping.
    static constexpr float kGlideSquaredDistance = 400.0f;

    struct Statics {
        Engine::Ref<BaseSpectatorUiController> instance;
        // Raised when the watched player changes and when spectating ends. It carries no argument,
        // so listeners ask the controller for the state.
        Engine::Event<> TargetChanged;
    };
    static Statics& S();
    static BaseSpectatorUiController* Instance();

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::GameObject> buttons;
    Engine::Ref<LikeShower> likeShower;
    // Seconds waited before each delayed choice, not just the first.
    float delayToSelectFirstTarget = 1.0f;
    Engine::Ref<Engine::GameObject> likeButton;

    // Leaving the mode does not clear this, so check IsSpectating as well.
    PlayerBaseEntity* SpectatedPlayer() const { return current_.Get(); }
    bool IsSpectating() const { return spectating_; }
    // The watched player while spectating, and null once that player is dead or gone.
    PlayerBaseEntity* LikeableTarget() const;
    static bool IsInvalidTarget(const PlayerBaseEntity* entity);
    // i within [0, count); 0 past the end, the last (at least 0) before the start.
    static int32_t WrapIndex(int32_t i, int32_t count);
    // Counts through the virtual Targets(), so an overriding list is wrapped by its own size.
    int32_t WrapIndex(int32_t i) const { return WrapIndex(i, static_cast<int32_t>(Targets().size())); }
    static bool Glides(glm::vec3 followed, glm::vec3 target);
    int32_t CurrentIndex() const { return index_; }
    bool IsSelectionPending() const { return pending_.IsRunning(); }

    virtual void Init(PlayerBaseEntity* localPlayer);
    // The base handlers for kills, respawns and refreshes edit targets_, so an override that
    // returns another list must keep that list current itself.
    virtual const Targets_t& Targets() const { return targets_; }
    virtual void OnDestroyed();
    virtual void OnAnyPlayerKilled(PlayerBaseEntity* entity, CombatConstructionSystem::IDamageDealer* killer);
    virtual void OnAnyPlayerRespawned(PlayerBaseEntity* entity);
    virtual void RefreshTargets();
    virtual void UpdateButtons();
    virtual bool SkipTeammates() const { return false; }

    void NextPlayer();
    void PreviousPlayer();
    void SelectTargetByIndex(int32_t i);
    void SpectateTarget(PlayerBaseEntity* target);
    void EnterSpectatorMode();
    void ExitSpectatorMode();
    void SelectTargetToSpectateWithDelay(bool enteredSpectator, PlayerBaseEntity* target);

    void Awake() override;
    void OnDestroy() override;
    bool InvokeClick(std::string_view method) override;

protected:
    PlayerBaseEntity* LocalPlayer() const { return local_.Get(); }
    // Null-safe: a screen object the template may leave out.
    static void SetActive(Engine::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    }
    static void AddUnique(Targets_t& set, PlayerBaseEntity* entity);
    static void RemoveFrom(Targets_t& set, PlayerBaseEntity* entity);
    static int32_t IndexOf(const Targets_t& set, const PlayerBaseEntity* entity);

private:
    Engine::Routine SelectTargetRoutine(Engine::Ref<PlayerBaseEntity> target);
    void UpdateLikeButton();
    void StopPending();

    bool spectating_ = false;
    // Set at the local player's death and used as the first target; null when no player did it.
    Engine::Ref<PlayerBaseEntity> killer_;
    Engine::RoutineHandle pending_;
    Engine::Ref<PlayerBaseEntity> current_;
    Engine::Ref<PlayerBaseEntity> previous_;
    // A position in Targets(), which can shrink in the meantime, so it goes through WrapIndex
    // before each use.
    int32_t index_ = 0;
    Targets_t targets_;
    Engine::Ref<PlayerBaseEntity> local_;
    // Keeps the event listeners added once and removed once.
    bool subscribed_ = false;
};

}  // namespace Quillory::Hud
