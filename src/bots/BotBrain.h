#pragma once
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tsl/ordered_map.h>

#include "bots/BotPath.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Services.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine
namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Quillory::Match {
class ITargetable;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace BotAI {

class BaseBotAIController;
class NavMeshAgentController;

// The decisions of one bot. The controller ticks it while it owns the bot, activates it on taking
// the bot over and deactivates it on handing it over. The base binds to the controller's and the
// entity's events, gives the shared walking order and tracks nearby enemies with an ability on.
class BotBrain {
  public:
    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using ITargetable = Quillory::Match::ITargetable;

    static constexpr float kDefaultAbilityNoticeSqrRadius = 50.0f;

    // Defaults only; a mode brain binds itself once its own members exist.
    BotBrain();
    // Defaults, then bound once.
    explicit BotBrain(BaseBotAIController& controller);
    virtual ~BotBrain();
    BotBrain(const BotBrain&) = delete;
    BotBrain& operator=(const BotBrain&) = delete;

    bool CanUseAbility = true;
    glm::vec3 LastDestination{0.0f, -1.0f, 0.0f};
    float AbilityNoticeSqrRadius = kDefaultAbilityNoticeSqrRadius;
    BotPath Path;

    bool IsActive() const { return active_; }
    bool IsInitialised() const { return initialised_; }
    BaseBotAIController* Controller() const;
    Engine::Transform* BotTransform() const;
    NavMeshAgentController* Navigation() const;
    float MoveSpeed() const;
    // The enemies that switched an ability on near the bot (or while aimed at), by player id.
    const tsl::ordered_map<std::string, Engine::Ref<PlayerBaseEntity>>& EnemiesWithActiveAbility() const {
        return enemiesWithActiveAbility_;
    }
    bool HasEnemyWithActiveAbility(const PlayerBaseEntity& player) const;

    void InitOnce(BaseBotAIController& controller);

    // Walk towards the point (scattered around it when asked); the zero vector when nothing new.
    virtual glm::vec3 MoveTowards(bool scatter, glm::vec3 target, float delay);
    virtual void Bind(BaseBotAIController& controller);
    virtual void OnTeleported(glm::vec3, glm::quat) {}
    virtual void OnAnyPlayerKilled(PlayerBaseEntity*, IDamageDealer*) {}
    virtual void OnAnyPlayerRespawned(PlayerBaseEntity*) {}
    virtual void OnKilled(const std::string&) {}
    virtual void OnShotAt(IDamageDealer*) {}
    virtual void OnDamageTaken(float, IDamageDealer*) {}
    virtual void OnAboutToBeShot(IDamageDealer*) {}
    virtual void OnAbilityStateChanged(PlayerBaseEntity* player, bool active);
    virtual void Activate(BaseBotAIController& controller);
    virtual void OnAreaStrikeWarning(glm::vec3, float, float) {}
    virtual void StopMoving();
    virtual bool ShouldRetreat(ITargetable*) { return false; }
    virtual void OnAttackedBy(ITargetable*) {}
    virtual void Tick() {}
    virtual void Deactivate();
    virtual void OnPickableSpawned(Engine::Component*) {}
    virtual void OnPickableTaken(Engine::Component*, PlayerBaseEntity*) {}
    virtual bool CanShoot() { return true; }
    // At the round start: whether the brain follows its teammate; a brain without one ignores it.
    virtual void BindTeammate(bool) {}

  protected:
    PlayerBaseEntity* BotEntity() const;
    // A service of the bot's world (the current world before the brain binds): what the brain asks
    // of the match around it, with the neutral answers where no subsystem provides them.
    template <class I>
    I& Ask() const {
        return Engine::Services::Of(ServicesWorld()).Get<I>();
    }

  private:
    Engine::World& ServicesWorld() const;
    void Unbind();

    bool active_ = false;
    bool initialised_ = false;
    Engine::Ref<BaseBotAIController> controller_;
    Engine::Ref<PlayerBaseEntity> entity_;
    Engine::Ref<Engine::Transform> botTransform_;
    Engine::Ref<NavMeshAgentController> navigation_;
    tsl::ordered_map<std::string, Engine::Ref<PlayerBaseEntity>> enemiesWithActiveAbility_;
};

}  // namespace BotAI
