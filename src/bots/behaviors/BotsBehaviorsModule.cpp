/*
 * Connects the bot behaviours to the rest of the match at start-up. Wire registers the catalogue
 * that builds sub-behaviours and fills the default hooks through which the dead, mob-hunt and roam
 * behaviours reach the mode and the grass.
 */
#include "bots/behaviors/BotsBehaviorsModule.h"

#include <memory>
#include <optional>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/behaviors/BattleRoyaleBotDeadBehavior.h"
#include "bots/behaviors/BattleRoyaleBotMobHuntBehavior.h"
#include "bots/behaviors/BattleRoyaleBotRoamBehavior.h"
#include "bots/behaviors/BotSubBehaviorCatalog.h"
#include "bots/brains/IBotSubBehaviors.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/grass/GrassGroup.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/Services.h"
#include "platform/engine/Transform.h"

namespace BotAI {

using Quillory::Match::PlayerBaseEntity;

// The hooks capture nothing from this call, neither the world nor a mode, so each one looks up
// what it needs when it runs.
void BotsBehaviorsModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<IBotSubBehaviors>(std::make_shared<BotSubBehaviorCatalog>());

    // On the test-bots map a dead bot comes back through the mode.
    auto& dead = BattleRoyaleBotDeadBehavior::S().defaults;
    // With no selection the answer is false, the same as for an ordinary map.
    dead.isTestBotsMap = [] {
        const auto s = Quillory::Modes::GlobalGameModeInfo::Selection();
        return s && s->TestBotsMap;
    };
    // Without a battle-royale mode instance the request is dropped silently.
    dead.respawnOnTestMap = [](PlayerBaseEntity& e) {
        if (auto* mode = Quillory::Modes::BattleRoyaleGameModeController::BrInstance()) mode->RequestRespawn(&e);
    };
    // A farming bot gives up once it carries enough gems.
    BattleRoyaleBotMobHuntBehavior::S().defaults.currentGems = [](PlayerBaseEntity& e) {
        // A missing mode counts as 0 gems, so the hook still returns a number.
        auto* mode = Quillory::Modes::BattleRoyaleGameModeController::BrInstance();
        return mode ? mode->GetScore(e.PlayerId(), Quillory::Modes::ScoreType::CurrentGems) : 0;
    };
    // The ambush point: the centre of the grass group the bot has entered.
    BattleRoyaleBotRoamBehavior::S().defaults.grassCentre =
        [](BattleRoyaleBotAIController& c) -> std::optional<glm::vec3> {
        // Either a missing group or an unset centre point gives nullopt, which keeps "no ambush
        // point" distinct from a point at the origin.
        Quillory::Match::GrassGroup* group = c.GrassGroup();
        Engine::Transform* point = group ? group->centerGrassPoint.Get() : nullptr;
        if (!point) return std::nullopt;
        return point->position();
    };
}

}  // namespace BotAI
