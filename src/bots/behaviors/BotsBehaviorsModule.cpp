#include "bots/behaviors/BotsBehaviorsModule.h"

#include <memory>
#include <optional>

#include "bots/BattleRoyaleBotAIController.h"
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
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/grass/GrassGroup.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/Transform.h"

namespace BotAI {

namespace {

using Quillory::Match::PlayerBaseEntity;

std::unique_ptr<BattleRoyaleAIBotSubBehavior> MakeSubBehavior(BattleRoyaleBotState state, BattleRoyaleBotBrain& brain) {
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

std::unique_ptr<TutorialBotSubBehavior> MakeTutorialSubBehavior(TutorialBotState state, TutorialBotBrain& brain) {
    switch (state) {
        case TutorialBotState::Dead:
            return std::make_unique<TutorialBotDeadBehavior>(brain);
        case TutorialBotState::FirstSteps:
            return std::make_unique<TutorialBotFirstStepsBehavior>(brain);
        case TutorialBotState::Exploring:
        case TutorialBotState::Skirmish:
            return std::make_unique<TutorialBotFightBehavior>(brain);
        case TutorialBotState::Chasing:
            return std::make_unique<TutorialBotChaseBehavior>(brain);
        case TutorialBotState::Retreat:
            return std::make_unique<TutorialBotRetreatBehavior>(brain);
        default:
            return nullptr;
    }
}

}  // namespace

void BotsBehaviorsModule::Wire(Engine::World&) {
    BattleRoyaleBotBrain::S().defaults.makeSubBehavior = MakeSubBehavior;
    TutorialBotBrain::S().defaults.makeSubBehavior = MakeTutorialSubBehavior;

    // On the test-bots map a dead bot comes back through the mode.
    auto& dead = BattleRoyaleBotDeadBehavior::S().defaults;
    dead.isTestBotsMap = [] {
        const auto s = Quillory::Modes::GlobalGameModeInfo::Selection();
        return s && s->TestBotsMap;
    };
    dead.respawnOnTestMap = [](PlayerBaseEntity& e) {
        if (auto* mode = Quillory::Modes::BattleRoyaleGameModeController::BrInstance()) mode->RequestRespawn(&e);
    };
    // The ambush point: the centre of the grass group the bot has entered.
    BattleRoyaleBotRoamBehavior::S().defaults.grassCentre =
        [](BattleRoyaleBotAIController& c) -> std::optional<glm::vec3> {
        Quillory::Match::GrassGroup* group = c.GrassGroup();
        Engine::Transform* point = group ? group->centerGrassPoint.Get() : nullptr;
        if (!point) return std::nullopt;
        return point->position();
    };
}

}  // namespace BotAI
