/*
 * Holds the repositioning state that a fighting gem-grab brain shares between its hooks and its
 * tick. Most hooks here are inert defaults that do nothing or answer false, so a derived brain
 * overrides those it needs. A dodge sets the timer, and the derived tick counts it down and clears
 * the flag.
 */
#pragma once
#include "bots/BotBrain.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {
class IDamageable;
}
namespace Quillory::Match {
class BaseWeapon;
}

namespace BotAI {

// A gem-grab brain that fights: dodging shots repositions it for a while.
class GemsGrabFightBotBrain : public BotBrain {
  public:
    // It is compared with a squared length, so 3.0 stands for a distance of about 1.73.
    static constexpr float kDefaultDodgeSqrDistance = 3.0f;

    explicit GemsGrabFightBotBrain(BaseBotAIController& controller);
    ~GemsGrabFightBotBrain() override;

    bool Repositioning = false;
    float DodgeSqrDistance = kDefaultDodgeSqrDistance;
    float RepositionTimer = 0.0f;

    void Activate(BaseBotAIController& controller) override;
    void Deactivate() override;
    void OnShotAt(IDamageDealer* dealer) override;
    virtual void OnSecondaryTargetKilled(CombatConstructionSystem::IDamageable*) {}
    virtual void OnWeaponShot(ITargetable*) {}
    virtual bool ShouldFollowAimTarget() { return false; }
    virtual bool NeedsReposition();
    virtual bool TryDodge(ITargetable*) { return false; }

  protected:
    GemsGrabFightBotBrain();
    // The secondary-target-killed subscription, once bound.
    void SubscribeKills();
    bool WeaponCanShoot() const;
    void StartReposition();

  private:
    Engine::Ref<BaseBotAIController> killsSource_;
    Engine::Ref<Quillory::Match::BaseWeapon> weapon_;
};

}  // namespace BotAI
