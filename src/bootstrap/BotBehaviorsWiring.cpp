/*
 * Fills the callback slots in the bots' shared defaults, through which they reach their concrete
 * behaviours, the ability dependencies, the game mode, the pickables and the grass. Wiring only
 * assigns these slots; the callbacks run later, when a bot calls them, and look up the instances
 * they need at that moment. The factories turn a brain state or an ability into a newly built
 * object that the caller owns. Where something they look for may be absent, the callbacks answer
 * with an empty value or do nothing.
 */
#include "bootstrap/BotBehaviorsWiring.h"

#include "bots/BaseBotAIController.h"
#include "bots/BasePlayAgainsAbilityLogic.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotsRegistry.h"
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/abilities/BotAbilityBehaviorDependencies.h"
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
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace Bootstrap {

using namespace BotAI;
using Quillory::Match::PickableItem;
using Quillory::Match::PickableManager;
using Quillory::Match::PlayerBaseEntity;

namespace {

// Each call builds a new sub-behaviour around the given brain and hands its ownership to the
// caller. Nothing is cached, so asking twice for the same state gives two separate objects.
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
        // A state without a case of its own gives a null pointer, not a fallback behaviour, so the
        // caller has to allow for it.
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
        // Both states get the same fight type but not the same object: a call for Exploring and
        // then one for Skirmish build two behaviours, and nothing here carries data from the first
        // to the second.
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

// Two different defaults are filled: the reader goes to the battle-royale controller's, the event
// subscription to the base controller's.
void WirePickables() {
    // The manager's pickables as the battle-royale bots read them.
    BattleRoyaleBotAIController::BrS().defaults.pickableInfo = [](Engine::Component& item) {
        BattleRoyaleBotAIController::PickableInfo info;
        auto* pickable = dynamic_cast<PickableItem*>(&item);
        // A component of another type still gets an answer: its object's name as the id, marked
        // unavailable, with the type and heal flag left at their initial values.
        if (!pickable) {
            info.id = item.gameObject()->name();
            info.available = false;
            return info;
        }
        // The id is the number as text, so a pickable whose Id() is 17 is reported as "17".
        info.id = std::to_string(pickable->Id());
        info.type = pickable->pickableType;
        // This is the state at the time of the call; the record does not follow later spawns or
        // pickups, so it has to be read again.
        info.available = pickable->IsSpawned();
        // Healing is decided by the object's runtime class, not by its pickableType.
        info.healBonus = dynamic_cast<Quillory::Match::HealBonus*>(pickable) != nullptr;
        return info;
    };
    // Every controller hears the manager's spawns and pickups; the controller relays them only
    // while it owns the bot.
    BaseBotAIController::S().defaults.pickableEvents = [](BaseBotAIController& c, bool subscribe) {
        // The manager comes from the controller's own world. Without one, both subscribing and
        // unsubscribing do nothing.
        PickableManager* m = PickableManager::Of(*c.world());
        if (!m) return;
        // The key is derived from the controller, so a later unsubscribe call rebuilds it and
        // finds the same handlers without any stored token. Both events use it, hence the two
        // removals below.
        const Engine::EventKey key = Engine::EventKey::Of(&c);
        if (!subscribe) {
            m->PickableSpawned.Remove(key);
            m->Picked.Remove(key);
            return;
        }
        // The handlers keep a Ref instead of the raw reference, because the event may fire after
        // the controller is gone; Get() then gives null and the handler does nothing.
        Engine::Ref<BaseBotAIController> ref(&c);
        m->PickableSpawned.AddHandler(key, [ref](PickableItem* item) {
            if (BaseBotAIController* bot = ref.Get()) bot->OnPickableSpawned(item);
        });
        m->Picked.AddHandler(key, [ref](PickableItem* item, PlayerBaseEntity* picker) {
            if (BaseBotAIController* bot = ref.Get()) bot->OnPickableTaken(item, picker);
        });
    };
}

}  // namespace

// Every step here is a plain assignment, so a repeated call replaces the callbacks instead of
// adding to them.
void WireBotBehaviors() {
    auto& brain = BattleRoyaleBotBrain::S().defaults;
    brain.makeSubBehavior = MakeSubBehavior;
    TutorialBotBrain::S().defaults.makeSubBehavior = MakeTutorialSubBehavior;
    brain.hasPlayAgainstLogic = [](const std::string& character, const std::string& ability) {
        return BotAbilityBehaviorDependencies::Instance().HasPlayAgainstLogic(character, ability);
    };
    brain.makeAbilityBehavior = [](const std::string& character, const std::string& ability)
        -> std::unique_ptr<BattleRoyaleAIBotSubBehavior> {
        return BotAbilityBehaviorDependencies::Instance().CreateAbilityBehavior(character, ability);
    };
    // The registry's slot builds the logic object, while the brain's hasPlayAgainstLogic only asks
    // whether there is one. Both use the same character and ability pair.
    BotsRegistry::S().defaults.playAgainstLogicFor = [](const std::string& character, const std::string& ability) {
        return BotAbilityBehaviorDependencies::Instance().CreatePlayAgainstLogic(character, ability);
    };

    auto& dead = BattleRoyaleBotDeadBehavior::S().defaults;
    dead.isTestBotsMap = [] {
        const auto s = Quillory::Modes::GlobalGameModeInfo::Selection();
        // With no mode selected the answer is false, as on an ordinary map.
        return s && s->TestBotsMap;
    };
    dead.respawnOnTestMap = [](PlayerBaseEntity& e) {
        // Without a battle-royale mode controller the request is dropped silently.
        if (auto* mode = Quillory::Modes::BattleRoyaleGameModeController::BrInstance()) mode->RequestRespawn(&e);
    };
    WirePickables();
    // The ambush point: the centre of the grass group the bot has entered.
    BattleRoyaleBotRoamBehavior::S().defaults.grassCentre =
        [](BattleRoyaleBotAIController& c) -> std::optional<glm::vec3> {
        Quillory::Match::GrassGroup* group = c.GrassGroup();
        Engine::Transform* point = group ? group->centerGrassPoint.Get() : nullptr;
        // A bot outside any grass group and a group without a centre point both give an empty
        // result, so the caller can tell "no ambush point" from a real position at the origin.
        if (!point) return std::nullopt;
        return point->position();
    };
}

}  // namespace Bootstrap
