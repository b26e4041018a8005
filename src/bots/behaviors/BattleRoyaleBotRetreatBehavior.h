#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Component;
}

namespace BotAI {

// The Retreat state: choose one hiding goal (a health pack, a spot past a props cluster with a
// dog-leg away from the enemy, a grass point toward the zone, or a random point), walk to it
// while dodging shots, and leave the state once no enemy threatens the bot.
class BattleRoyaleBotRetreatBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    static constexpr float kDetourAngle = 45.0f;

    using BattleRoyaleAIBotSubBehavior::BattleRoyaleAIBotSubBehavior;

    float dodgeCooldown = 4.0f;
    float nearSqrDistance = 9.0f;
    float zoneEdgeDistance = 30.0f;
    float pathSplit = 1.0506439f;

    void Activate() override;
    void Tick() override;
    void Deactivate() override;
    void OnShotAt(IDamageDealer* shooter) override;
    void OnAboutToBeShot(IDamageDealer* shooter) override;
    void OnPickableTaken(Engine::Component* pickable, PlayerBaseEntity* taker) override;
    bool WantsPickable(Engine::Component* pickable) override;

    void ChooseGoal();
    bool IsSafeToStop(bool arrived);

    Engine::Component* HealthPack() const { return healthPack_.Get(); }
    bool GoalChosen() const { return goalChosen_; }
    glm::vec3 Goal() const { return goal_; }
    bool Dodging() const { return dodge_.active; }
    bool HasPath() const { return hasPath_; }
    const std::vector<glm::vec3>& Path() const { return path_; }

  private:
    // No visible enemy within the angle of the direction to the point.
    bool NoEnemyToward(glm::vec3 point);
    void Dodge(IDamageDealer* shooter, bool preShot);

    Engine::Ref<Engine::Component> healthPack_;
    bool packChosen_ = false;
    bool goalChosen_ = false;
    bool wasAtTrap_ = false;
    glm::vec3 goal_{0.0f};
    RetreatDodge dodge_;
    bool hasPath_ = false;
    int32_t pathIndex_ = 0;
    std::vector<glm::vec3> path_;
};

}  // namespace BotAI
