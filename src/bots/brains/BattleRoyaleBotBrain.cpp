/*
 * Configures the shared bot brain for battle royale and supplies its sub-behaviours. The
 * definition built here switches on the core's options, and the core calls back through
 * BindModeController, ModeController, ModeParameters and MakeSubBehavior for what is specific to
 * this mode. Bind runs the core's binding first, which builds the ordinary states, then adds the
 * ability state if the bot's character and ability have logic for it. brController_ is null when
 * the controller is of another kind.
 */
#include "bots/brains/BattleRoyaleBotBrain.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/brains/IBotAbilityBehaviors.h"
#include "bots/brains/IBotSubBehaviors.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace BotAI {

BotBrainCore::Definition BattleRoyaleBotBrain::BrainDefinition() {
    Definition d;
    d.exploring = int32_t(State::Exploring);
    d.skirmish = int32_t(State::Skirmish);
    d.retreat = int32_t(State::Retreat);
    d.dead = int32_t(State::Dead);
    d.ability = int32_t(State::Ability);
    // Ability is left out: the core builds a behaviour for each state listed here, while Bind adds
    // that one only for a bot whose ability has logic.
    for (State s : {State::Exploring, State::Skirmish, State::Retreat, State::Chasing, State::Dead})
        d.states.push_back(int32_t(s));
    // A switch waits one of these, drawn at random, in seconds.
    d.stateSwitchDelays = {0.3f, 0.4f, 0.5f, 0.6f};
    d.zoneEscape = d.teammates = d.pickableHunting = true;
    d.preferBotsToFight = d.pendingRetreatHoldsScan = d.hurriedWalkSkipsReaction = true;
    d.trapRunWalksAtOnce = d.trapButtonAfterOtherGoals = d.coverNeedsStandingProps = true;
    d.deactivateDropsState = true;
    d.logTag = "[BattleRoyaleBotBrain] ";
    return d;
}

// A virtual call made from the base constructor would not reach this class's overrides, hence the
// binding in this body.
BattleRoyaleBotBrain::BattleRoyaleBotBrain(BaseBotAIController& controller) : BotBrainCore(BrainDefinition()) {
    // Bound here, once the brain is whole.
    InitOnce(controller);
}

BattleRoyaleBotAIController* BattleRoyaleBotBrain::BattleRoyaleController() const { return brController_.Get(); }
BaseBotAIController* BattleRoyaleBotBrain::ModeController() const { return brController_.Get(); }

FightingBotParameters* BattleRoyaleBotBrain::ModeParameters() const {
    const BattleRoyaleBotAIController* c = brController_.Get();
    return c ? c->BattleRoyaleParameters() : nullptr;
}

void BattleRoyaleBotBrain::BindModeController(BaseBotAIController& controller) {
    brController_ = dynamic_cast<BattleRoyaleBotAIController*>(&controller);
}

// The sub-behaviours hold raw pointers to this brain, so they are dropped while its own members
// still exist.
BattleRoyaleBotBrain::~BattleRoyaleBotBrain() { DropSubBehaviors(); }

std::unique_ptr<BotCoreSubBehavior> BattleRoyaleBotBrain::MakeSubBehavior(int32_t state) {
    Engine::World* world = Controller() ? Controller()->world() : nullptr;
    std::unique_ptr<BattleRoyaleAIBotSubBehavior> b =
        world ? Engine::Services::Of(*world).Get<IBotSubBehaviors>().ForBattleRoyale(State(state), *this) : nullptr;
    // Without a world, or a behaviour from the service, the state still gets a plain one, so
    // ApplyCoreState can enter it.
    if (!b) b = std::make_unique<BattleRoyaleAIBotSubBehavior>(*this);
    return b;
}

BattleRoyaleAIBotSubBehavior* BattleRoyaleBotBrain::GetSubBehavior(State state) const {
    // Every sub-behaviour of this brain is a battle-royale one (made above or in Bind).
    return static_cast<BattleRoyaleAIBotSubBehavior*>(CoreSubBehavior(int32_t(state)));
}

BattleRoyaleAIBotSubBehavior* BattleRoyaleBotBrain::CurrentSubBehavior() const {
    return static_cast<BattleRoyaleAIBotSubBehavior*>(CurrentCoreSubBehavior());
}

void BattleRoyaleBotBrain::Bind(BaseBotAIController& controller) {
    // The core's binding comes first: it sets brController_, from which the ability name below is
    // read.
    BotBrainCore::Bind(controller);
    const PlayerBaseEntity* e = controller.Entity();
    const std::string character = e ? e->CharacterName() : std::string();
    const std::string ability = brController_ ? brController_->AbilityName() : std::string();
    Engine::World* world = controller.world();
    IBotAbilityBehaviors* abilities = world ? &Engine::Services::Of(*world).Get<IBotAbilityBehaviors>() : nullptr;
    if (!abilities || !abilities->HasPlayAgainstLogic(character, ability)) {
        // With no behaviour stored for Ability, ApplyCoreState logs the request and stays in the
        // current state.
        CanUseAbility = false;
        return;
    }
    CanUseAbility = true;
    std::unique_ptr<BattleRoyaleAIBotSubBehavior> b = abilities->MakeAbilityBehavior(character, ability);
    if (!b) b = std::make_unique<BattleRoyaleAIBotSubBehavior>();
    // A default-constructed behaviour is unbound, so it gets its brain before it can be reached
    // through the state table.
    b->Initialise(*this);
    SetCoreSubBehavior(int32_t(State::Ability), std::move(b));
}

}  // namespace BotAI
