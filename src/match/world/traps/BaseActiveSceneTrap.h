#pragma once
#include <vector>

#include "match/world/traps/BaseSceneTrap.h"
#include "platform/engine/Event.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/UITweener.h"
#include "ui/RefList.h"

namespace Quillory::Match {

class ActivateTrapButton;
class GroupActiveSceneTrap;

// A trap switched on and off by buttons through the trap system, on every client.
class BaseActiveSceneTrap : public BaseSceneTrap {
public:
    struct Statics {
        // Raised when the local player's own entity armed a trap.
        Engine::Event<> LocalTrapActivated;
    };
    static Statics& Events();
    template <class C>
    static void AddLocalTrapActivatedHandler(C* obj, void (C::*m)()) {
        Events().LocalTrapActivated.Add(obj, m);
    }
    template <class C>
    static void RemoveLocalTrapActivatedHandler(C* obj, void (C::*m)()) {
        Events().LocalTrapActivated.Remove(obj, m);
    }

    bool IsArmed = false;
    float LifeTime = 0.0f;
    bool LifeTimeFromButton = false;
    bool IsDamaging = false;
    std::vector<Engine::Ref<Particles::ParticleSystem>> particlesOnDoDamage;
    std::vector<Engine::Ref<Tweening::UITweener>> tweenersOnDoDamage;

    PlayerBaseEntity* ActivatingPlayer() const { return activatingPlayer_.Get(); }
    GroupActiveSceneTrap* Group() const { return group_.Get(); }
    void SetGroup(GroupActiveSceneTrap* group);
    std::vector<ActivateTrapButton*> Buttons() const;
    void AddButton(ActivateTrapButton& button);

    virtual void OnFirstFrame() {}
    virtual void PrepareTrap() {}
    // Arms the trap for the entity; false when a handler of the arming destroyed the trap, which
    // the caller then touches no more.
    [[nodiscard]] virtual bool Activate(PlayerBaseEntity* entity);
    virtual void Deactivate();
    void PlayDamageEffects();
    void OnMyPlayerOrBotInDamageCollider(bool entered, PlayerBaseEntity* entity) override;

    void Start() override { OnFirstFrame(); }

protected:
    template <class D>
    static void ActiveFields(Engine::ComponentRegistry::Builder<D>& b);
    // The one-second damage tick of the damaging traps: while DamagingNow, every locally
    // controlled entity inside (last to first) takes DamageShare of its maximum health, as far as
    // the trap's group allows, and then OnHit; dead entities are dropped.
    Engine::Routine ActiveDamageTick();
    virtual bool DamagingNow() const { return IsDamaging; }
    virtual float DamageShare() const { return 0.0f; }
    virtual void OnHit(PlayerBaseEntity& victim) { (void)victim; }

private:
    Engine::Ref<PlayerBaseEntity> activatingPlayer_;
    Engine::Ref<GroupActiveSceneTrap> group_;
    std::vector<Engine::Ref<ActivateTrapButton>> buttons_;
};

template <class D>
void BaseActiveSceneTrap::ActiveFields(Engine::ComponentRegistry::Builder<D>& b) {
    BaseFields(b);
    b.Setter("particlesOnDoDamage", Quillory::UI::RefList(As<D>(&BaseActiveSceneTrap::particlesOnDoDamage)))
        .Setter("tweenersOnDoDamage", Quillory::UI::RefList(As<D>(&BaseActiveSceneTrap::tweenersOnDoDamage)));
}

}  // namespace Quillory::Match
