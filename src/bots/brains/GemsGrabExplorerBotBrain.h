#pragma once
#include <cstdint>
#include <memory>

#include "bots/BotPointOfInterest.h"
#include "bots/brains/GemsGrabPointBotBrain.h"
#include "platform/engine/Ref.h"

namespace BotAI {

class GemsGrabBotAIController;

// The gem-grab explorer: visits points of interest of the kind the tuning picks, strafes from side
// to side, goes for pickables and turns back when nothing calls it anywhere.
class GemsGrabExplorerBotBrain : public GemsGrabPointBotBrain {
  public:
    static constexpr float kStrafePeriod = 2.5f;
    static constexpr float kDefaultStrafeHalfWidth = 4.0f;
    static constexpr float kSideToSideRadius = 2.0f;

    explicit GemsGrabExplorerBotBrain(BaseBotAIController& controller);
    ~GemsGrabExplorerBotBrain() override;

    float PickableArrivalTime = 0.0f;
    bool AtPoint = false;
    std::shared_ptr<BotPointOfInterest> CurrentPoint;
    PointOfInterestType PointKind = PointOfInterestType::Control;
    float LeavePointTime = 0.0f;
    float ArrivalTime = 0.0f;
    float StrafeProgress = 0.0f;
    float StrafeHalfWidth = kDefaultStrafeHalfWidth;
    GemsGrabBotAIController* GemsGrabController() const { return gemsGrabController_.Get(); }

    void Bind(BaseBotAIController& controller) override;
    void Activate(BaseBotAIController& controller) override;
    void Tick() override;
    glm::vec3 MoveTowards(bool scatter, glm::vec3 target, float delay) override;
    void OnAttackedBy(ITargetable* target) override;
    void GoToPoint();
    bool GoForPickable();
    void ReleasePoint();
    // The shooter's follow answer, asked while strafing as a close-range fighter.
    bool ShouldFollowAimTarget();

  private:
    float Now() const;
    float TravelTime(glm::vec3 to) const;
    bool EnemyTeam() const;
    // A free point of the kind (common ones first, then either team's).
    std::shared_ptr<BotPointOfInterest> ChoosePoint(PointOfInterestType kind) const;
    Engine::Ref<GemsGrabBotAIController> gemsGrabController_;
};

}  // namespace BotAI
