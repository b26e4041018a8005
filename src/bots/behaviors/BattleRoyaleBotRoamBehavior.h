#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Ref.h"

namespace BotAI {

enum class BattleRoyaleRoamPhase : int32_t { None = 0, FarmBehavior = 1, EndGameExploring = 2 };

// The Exploring state: farm mobs while spawn points are left for the bot, then explore the end
// game's area. Before the phases it walks to a chosen trap button, lies in ambush in grass and,
// in a duo, keeps near a human teammate.
class BattleRoyaleBotRoamBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    using Phase = BattleRoyaleRoamPhase;

    static constexpr float kTeammateNearSqr = 20.0f;
    static constexpr float kTeammateFarSqr = 144.0f;
    static constexpr float kAmbushKeepAngle = 100.0f;
    static constexpr float kAmbushBehindAngle = 135.0f;

    // What the roam reads of the grass; unset: the bot is never in grass.
    struct Links {
        // The centre point of the grass group the bot stands in, none outside grass.
        std::function<std::optional<glm::vec3>(BattleRoyaleBotAIController&)> grassCentre;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    explicit BattleRoyaleBotRoamBehavior(BotBrain& brain);

    Links links;

    void Bind(BotBrain& brain) override;
    void Activate() override;
    void Tick() override;
    void Deactivate() override;
    void StopMoving() override;

    void SetPhase(Phase phase);
    void SelectPhase();
    void MoveTowardsFor(glm::vec3 point, float seconds, bool scatter);
    bool CanDecide() const;
    // True while the bot waits in grass.
    bool AmbushCheck();
    // The duo rule shared with the mob hunt; true when it moved the bot toward its teammate.
    bool FollowTeammate(bool& following, float farSqr);

    Phase CurrentPhase() const { return phase_; }
    BattleRoyaleAIBotSubBehavior* PhaseBehavior(Phase phase) const;
    float NextDecisionTime() const { return nextDecisionTime_; }
    bool FollowingTeammate() const { return followingTeammate_; }
    PlayerBaseEntity* AmbushTarget() const { return ambushTarget_.Get(); }

  private:
    std::map<Phase, std::unique_ptr<BattleRoyaleAIBotSubBehavior>> phases_;
    Phase phase_ = Phase::None;
    BattleRoyaleAIBotSubBehavior* currentPhaseBehavior_ = nullptr;
    float nextDecisionTime_ = 0.0f;
    bool followingTeammate_ = false;
    Engine::Ref<PlayerBaseEntity> ambushTarget_;
};

}  // namespace BotAI
