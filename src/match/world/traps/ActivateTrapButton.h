#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class BoxCollider;
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Particles {
class ParticleSystem;
}
namespace Tweening {
class UITweener;
}
namespace Quillory::UI {
class ProgressIndication;
}

namespace Quillory::Match {

class BaseActiveSceneTrap;
class PlayerBaseEntity;

// A floor plate: the client that controls an entity stepping on it asks every client, through the
// trap system, to switch the button's traps on; after its lifetime they go off again and the
// button cools down before it can be pressed again.
class ActivateTrapButton : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // A presser waiting on its activation sends no second one within this time: a bot standing on
    // a plate would otherwise send one every physics step.
    static constexpr float kPendingActivationHold = 1.0f;

    struct Statics {
        Engine::Event<ActivateTrapButton*, PlayerBaseEntity*> ButtonPressed;
    };
    static Statics& Events();
    template <class C>
    static void AddButtonPressedHandler(C* obj, void (C::*m)(ActivateTrapButton*, PlayerBaseEntity*)) {
        Events().ButtonPressed.Add(obj, m).Detach();
    }
    template <class C>
    static void RemoveButtonPressedHandler(C* obj, void (C::*m)(ActivateTrapButton*, PlayerBaseEntity*)) {
        Events().ButtonPressed.Remove(obj, m);
    }

    bool hasActivatedSound = false;
    std::string activateEventPath = "event:/Environment/ActivateButton_Activate";
    bool hasDeactivatedSound = false;
    std::string deactivateEventPath = "event:/Environment/ActivateButton_Ready";
    std::vector<Engine::Ref<BaseActiveSceneTrap>> traps;
    bool waitBeforeDeactivate = true;
    float cooldownTimer = 8.0f;
    float lifeTime = 5.0f;
    bool selfActivatingTrap = false;
    std::string typeTag;
    bool synchLifeTime = false;
    Engine::Ref<Tweening::UITweener> tweenPos;
    Engine::Ref<Tweening::UITweener> tweenRot;
    bool checkCenterInCollider = true;
    Engine::Ref<Engine::GameObject> buttonCanBePushedObject;
    Engine::Ref<Quillory::UI::ProgressIndication> cooldownProgress;
    Engine::Ref<Quillory::UI::ProgressIndication> cooldownBackgoundProgress;
    Engine::Ref<Particles::ParticleSystem> particleOnActivateButton;
    Engine::Ref<Particles::ParticleSystem> particleOnEndCooldown;
    std::vector<Engine::Ref<Tweening::UITweener>> activateButtonTweeners;
    std::vector<Engine::Ref<Tweening::UITweener>> startCooldownTweeners;
    std::vector<Engine::Ref<Tweening::UITweener>> cooldownEndedTweeners;
    bool ignoreBotsCollision = false;

    bool IsReady() const { return trapOn_; }
    bool IsActive() const { return cooldown_.IsRunning(); }
    bool IsSelfActivatingTrap() const { return selfActivatingTrap; }
    const std::string& TypeTag() const { return typeTag; }
    PlayerBaseEntity* TrackedPresser() const { return presser_.Get(); }
    float CooldownProgress() const { return progress_; }

    void Press(PlayerBaseEntity* entity);
    void SetTrapActive(bool on);
    void PlayPressedVisuals();
    void PlayReleasedVisuals();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Routine LifetimeRoutine();
    Engine::Routine CooldownRoutine();
    void OnPresserKilled();
    void Track(PlayerBaseEntity* entity);
    void Untrack();
    void PlaySound(const std::string& path);
    void ShowProgress(float value);
    static void Restart(const std::vector<Engine::Ref<Tweening::UITweener>>& list);
    PlayerBaseEntity* EntityOf(Engine::Collider* other) const;

    Engine::Ref<Engine::BoxCollider> box_;
    int32_t playerLayer_ = -1;
    bool trapOn_ = false;
    float progress_ = 0.0f;
    // The time of the last activation this client sent, for the hold above.
    float lastSent_ = -1e9f;
    Engine::Ref<PlayerBaseEntity> presser_;
    Engine::RoutineHandle lifetime_;
    Engine::RoutineHandle cooldown_;
};

}  // namespace Quillory::Match
