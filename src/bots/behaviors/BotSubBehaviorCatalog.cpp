/*
 * Turns a brain state into a newly built sub-behaviour, with one factory method for each kind of
 * brain. The caller owns the result. Nothing is cached here, so whatever a behaviour remembers
 * lasts only as long as the caller keeps that object.
 */
#include "bots/behaviors/BotSubBehaviorCatalog.h"

#include "bots/behaviors/BattleRoyaleBotChaseBehavior.h"
#include "bots/behaviors/BattleRoyaleBotDeadBehavior.h"
#include "bots/behaviors/BattleRoyaleBotRetreatBehavior.h"
#include "bots/behaviors/BattleRoyaleBotRoamBehavior.h"
#include "bots/behaviors/BattleRoyaleBotSkirmishBehavior.h"
#include "bots/behaviors/TutorialBotChaseBehavior.h"
#include "bots/behaviors/TutorialBotDeadBehavior.h"
#include "bots/behaviors/TutorialBotFightBehavior.h"
#include "bots/behaviors/TutorialBotFirstStepsBehavior.h"
#include "bots/behaviors/TutorialBotRetreatBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/TutorialBotBrain.h"

namespace BotAI {

// A state without a case, such as Ability, gives null, so the caller has to test the result. A new
// state has no behaviour until it gets a case here.
std::unique_ptr<BattleRoyaleAIBotSubBehavior> BotSubBehaviorCatalog::ForBattleRoyale(BattleRoyaleBotState state,
                                                                                  BattleRoyaleBotBrain& brain) {
    switch (state) {
        case BattleRoyaleBotState::Exploring:
            return std::make_unique<BattleRoyaleBotRoamBehavior>(brain);
        case BattleRoyaleBotState::Skirmish:
            return std::make_unique<BattleRoyaleBotSkirmishBehavior>(brain);
        case BattleRoyaleBotState::Retreat:
            return std::make_unique<BattleRoyaleBotRetreatBehavior>(brain);
        case BattleRoyaleBotState::Chasing:
            return std::make_unique<BattleRoyaleBotChaseBehavior>(brain);
        case BattleRoyaleBotState::Dead:
            return std::make_unique<BattleRoyaleBotDeadBehavior>(brain);
        default:
            return nullptr;
    }
}

std::unique_ptr<TutorialBotSubBehavior> BotSubBehaviorCatalog::ForTutorial(TutorialBotState state, TutorialBotBrain& brain) {
    switch (state) {
        case TutorialBotState::Dead:
            return std::make_unique<TutorialBotDeadBehavior>(brain);
        case TutorialBotState::FirstSteps:
            return std::make_unique<TutorialBotFirstStepsBehavior>(brain);
        // The two states share a class but not an object: a call for each gives two separate
        // fights, with their own dodge, reload and exit fields.
        case TutorialBotState::Exploring:
        case TutorialBotState::Skirmish:
            return std::make_unique<TutorialBotFightBehavior>(brain);
        case TutorialBotState::Chasing:
            return std::make_unique<TutorialBotChaseBehavior>(brain);
        case TutorialBotState::Retreat:
            return std::make_unique<TutorialBotRetreatBehavior>(brain);
        // As for battle royale, a state that is not listed yields null instead of falling back to
        // some other behaviour.
        default:
            return nullptr;
    }
}

}  // namespace BotAI
