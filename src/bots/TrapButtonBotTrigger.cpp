/*
 * Keeps each bot's controller informed of the trap button volumes it stands in. Physics callbacks
 * turn a collider into a player and the player into a bot controller, which then gains or loses
 * this trigger. The button's state is read through replaceable functions that Awake fills from the
 * world's defaults.
 */
#include "bots/TrapButtonBotTrigger.h"

#include "bots/BaseBotAIController.h"
#include "bots/BaseBotDecisionCondition.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"

namespace BotAI {

TrapButtonBotTrigger::Statics& TrapButtonBotTrigger::S() {
    return Engine::World::Current().Statics<TrapButtonBotTrigger>();
}

void TrapButtonBotTrigger::Awake() {
    // Uses the component's own world, while S() goes through the current one. The defaults are
    // read only here, so they have to be in place before the trigger awakes.
    Engine::TakeUnset(links, world()->Statics<TrapButtonBotTrigger>().defaults, &Links::isReady,
                      &Links::isActive);
}

bool TrapButtonBotTrigger::IsButtonReady() const {
    Engine::Component* b = trapButton.Get();
    // A button that is gone and a link that is unset both answer false; calling an empty
    // std::function would throw.
    return b && links.isReady && links.isReady(*b);
}

bool TrapButtonBotTrigger::IsButtonActive() const {
    Engine::Component* b = trapButton.Get();
    return b && links.isActive && links.isActive(*b);
}

bool TrapButtonBotTrigger::CanUse(BaseBotAIController* controller) const {
    for (const auto& condition : conditionsToChooseButton) {
        // A condition removed from the level no longer holds anything back.
        BaseBotDecisionCondition* c = condition.Get();
        if (c && !c->Check(controller)) return false;
    }
    // An empty list, or one whose conditions have all gone, lets the bot through.
    return true;
}

// A collider that belongs to no player and a player with no bot controller both end in null, which
// the two callbacks ignore.
BaseBotAIController* TrapButtonBotTrigger::BotOf(Engine::Collider* other) const {
    auto* targets = Quillory::Match::InGameTargets::Of(*world());
    if (!targets || !other) return nullptr;
    auto* player = dynamic_cast<Quillory::Match::PlayerBaseEntity*>(targets->GetDamageableByCollider(other));
    if (!player) return nullptr;
    return dynamic_cast<BaseBotAIController*>(targets->GetBotById(player->PlayerId()));
}

void TrapButtonBotTrigger::OnTriggerEnter(Engine::Collider* other) {
    // A bot entering while the button switches is not recorded until it enters again.
    if (IsButtonActive()) return;
    if (BaseBotAIController* bot = BotOf(other)) bot->AddTrapTrigger(*this);
}

void TrapButtonBotTrigger::OnTriggerExit(Engine::Collider* other) {
    // Unlike entering, leaving does not ask whether the button is active: a bot recorded earlier
    // must be taken off even while the button switches.
    if (BaseBotAIController* bot = BotOf(other)) bot->RemoveTrapTrigger(this);
}

void TrapButtonBotTrigger::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TrapButtonBotTrigger>("TrapButtonBotTrigger")
        .Reference("trapButton", &TrapButtonBotTrigger::trapButton)
        .Setter("conditionsToChooseButton", Quillory::UI::RefList(&TrapButtonBotTrigger::conditionsToChooseButton));
}

}  // namespace BotAI
