#pragma once
#include <glm/glm.hpp>

#include "bots/brains/TutorialBotSubBehavior.h"
#include "match/world/pickables/PickableItem.h"
#include "platform/engine/Ref.h"

namespace BotAI {

// The tutorial bot's Retreat state: one hiding goal (a near health pack, the hiding point of the
// nearest props cluster, a grass point toward the zone, or a random point), walked to while
// dodging shots on a straight heading; the state ends once no enemy threatens the bot. Each
// choice is logged.
class TutorialBotRetreatBehavior : public TutorialBotSubBehavior {
  public:
    static constexpr float kZoneMargin = 8.0f;

    explicit TutorialBotRetreatBehavior(BotBrain& brain) { Initialise(brain); }

    float dodgeCooldown = 4.0f;
    float nearSqrDistance = 36.0f;
    float healthPackMaxSqrDistance = 200.0f;
    float zoneEdgeDistance = 25.0f;

    void Activate() override;
    void Deactivate() override;
    void Tick() override;
    void OnShotAt(IDamageDealer* shooter) override { Dodge(shooter, false); }
    void OnAboutToBeShot(IDamageDealer* shooter) override { Dodge(shooter, true); }
    void OnPickableTaken(Engine::Component* pickable, PlayerBaseEntity* taker) override;

    void ChooseGoal();
    bool IsSafeToStop(bool arrived);
    bool GoalChosen() const { return goalChosen_; }
    glm::vec3 Goal() const { return goal_; }
    bool Dodging() const { return dodge_.active; }
    Quillory::Match::PickableItem* HealthPack() const { return healthPack_.Get(); }

  private:
    bool NoEnemyToward(glm::vec3 point);
    void Dodge(IDamageDealer* shooter, bool preShot);
    void Log(const char* choice) const;

    Engine::Ref<Quillory::Match::PickableItem> healthPack_;
    bool goalChosen_ = false;
    glm::vec3 goal_{0.0f};
    RetreatDodge dodge_;
};

}  // namespace BotAI
