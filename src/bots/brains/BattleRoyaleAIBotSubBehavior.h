#pragma once
#include <string>

#include <glm/glm.hpp>

#include "bots/brains/BotCoreSubBehavior.h"

namespace BotAI {

class BattleRoyaleBotAIController;
class BattleRoyaleBotBrain;

// A sub-behaviour of the battle-royale brain; the plain class stands for a state whose own
// behaviour does nothing beyond what the brain decides.
class BattleRoyaleAIBotSubBehavior : public BotCoreSubBehavior {
  public:
    // Unbound (the brain's ability behaviour is bound by `Initialise` after construction).
    BattleRoyaleAIBotSubBehavior() = default;
    // Bound at once; a brain that is not a battle-royale brain is a programming error and throws.
    explicit BattleRoyaleAIBotSubBehavior(BotBrain& brain);

    void Bind(BotBrain& brain) override;
    virtual void SetParent(BattleRoyaleAIBotSubBehavior* parent) { (void)parent; }
    virtual std::string DebugText() { return {}; }

    BattleRoyaleBotBrain* Brain() const { return brain_; }
    BattleRoyaleBotAIController* Controller() const;

  protected:
    // What the behaviours read of the bot's targets and the zone; neutral without a brain.
    static bool HasTransform(ITargetable* target);
    // Degrees between two directions laid in the horizontal plane; 0 when one has no length.
    static float FlatAngle(glm::vec3 a, glm::vec3 b);
    bool IsKilled(ITargetable* target) const;
    glm::vec3 ZoneCentre() const;
    float ZoneRadius() const;
    bool IsOutsideZone(glm::vec3 point) const;
    bool IsFarOutsideZone(glm::vec3 point) const;
    // Moves the bot toward the brain's trap-button trigger; false without a trap goal.
    bool WalkToTrapButton();

    // The brain owns its sub-behaviours, so it outlives them.
    BattleRoyaleBotBrain* brain_ = nullptr;
};

}  // namespace BotAI
