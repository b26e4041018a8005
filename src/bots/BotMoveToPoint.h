#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/navigation/NavMeshPath.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace BotAI {

class BaseBotAIController;

// The bot's destination marker (its own object) and the pointer that runs a few units ahead of
// the bot towards it on a slightly wobbling heading; the navigation agent follows the pointer.
// Near the destination, or while wandering, the pointer strolls around the destination.
class BotMoveToPoint : public Engine::Behaviour {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr int32_t kSectorCount = 6;

    struct RandomAngleFromTo {
        float fromAngle = 0, toAngle = 0;
    };

    std::vector<RandomAngleFromTo> AngleSectors;
    int32_t CurrentSector = 0;
    Engine::Ref<Engine::Transform> pointToMoveTransform;
    float pointerMoveSpeed = 2;
    float halfAngleToRandomInFrontOf = 20;
    float radiusFromPlayerForPoint = 3;
    float maxRandonPointValue = 3;
    glm::vec3 TargetPoint{0.0f};
    bool UseRandomAngles = true;
    bool IsWandering = false;
    bool NeedNewTarget = true;

    void Awake() override;
    void OnDestroy() override;

    void Init(Engine::GameObject& bot, BaseBotAIController& controller);
    // The pointer's position: the agent's goal.
    glm::vec3 Target() const;
    glm::vec3 Destination() const;
    // Puts the marker on the ground at the destination (optionally at a reachable random offset).
    glm::vec3 SetDestination(bool randomise, glm::vec3 destination);
    void SetWandering(bool on);
    void SetFlag(bool useRandomAngles) { UseRandomAngles = useRandomAngles; }
    void SyncTargetToBot();
    void SnapPointerToBot();
    void NextSector();
    // One frame of the follow routine (the routine calls it while the bot is thought for here).
    void FollowStep(float dt, float now);
    bool IsFollowing() const { return followRoutine_.IsRunning(); }

  private:
    Engine::Routine FollowRoutine();
    bool CanReach(glm::vec3 point) const;
    bool ShouldFollow() const;
    glm::vec3 BotPosition() const;
    glm::vec3 PointerPosition() const;
    void SetPointer(glm::vec3 p);
    void BuildSectors();

    Engine::Ref<Engine::Transform> destinationMarker_;
    int32_t areaMask_ = -1;
    Engine::RoutineHandle followRoutine_;
    Engine::Ref<BaseBotAIController> controller_;
    Engine::Ref<Engine::GameObject> botBody_;
    Engine::AI::NavMeshPath path_;
    glm::vec2 lastRandomOffset_{0.0f};
    glm::vec3 lastOffsetDestination_{0.0f};
    glm::vec3 wanderPoint_{0.0f};
    float nextWanderTime_ = 0;
    bool wanderStarted_ = false;
};

}  // namespace BotAI
