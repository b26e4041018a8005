/*
 * Joins the traps, doors, grass and trap buttons of the match to the game mode and the bots by
 * filling in their default callbacks. Scene objects such as the mode, the trap system and the zone
 * are looked up inside each callback, at the moment of the call, so wiring may run before they
 * exist and a null instance gives a neutral answer. The traps hand over plain components and
 * interfaces, and the casts to bot types happen here.
 */
#include "bootstrap/TrapsWiring.h"

#include "bots/BaseBotAIController.h"
#include "bots/BaseBotDynamicObstacle.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/BaseSceneTrap.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "match/world/volumes/StartGameDamageBotCollider.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"

namespace Bootstrap {

using Quillory::Match::ActivateTrapButton;
using Quillory::Match::SceneTrapSystem;

void WireTraps() {
    // The mode starts the scene's traps with the match, on every client.
    Quillory::Modes::BaseGameModeController::S().defaults.startTraps = [] {
        if (SceneTrapSystem* s = SceneTrapSystem::Instance()) s->StartTraps();
    };
    Quillory::Match::BaseSceneTrap::S().defaults.setBotObstacleActive = [](Engine::Component& obstacle, bool on) {
        // SetActive is virtual, so an ActiveBotDynamicObstacle still waits for the bots to leave
        // before it carves.
        if (auto* o = dynamic_cast<BotAI::BaseBotDynamicObstacle*>(&obstacle)) o->SetActive(on);
    };
    Quillory::Match::DoorActiveSceneTrap::DS().defaults.outsideZone = [](glm::vec3 point) {
        const auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
        // Without a zone in the match no point counts as outside.
        return zone && zone->IsOutside(point);
    };

    // The start-of-match bot zone hears the current mode's match start; the local player deals it.
    using Quillory::Match::StartGameDamageBotCollider;
    auto& zone = StartGameDamageBotCollider::S().defaults;
    zone.subscribeMatchStarted = [](StartGameDamageBotCollider& c) {
        auto* mode = Quillory::Modes::BaseGameModeController::Instance();
        // False tells the caller that nothing was subscribed because there is no mode yet.
        if (!mode) return false;
        // The handler holds a checked handle instead of the reference, because the mode can
        // outlive the collider.
        Engine::Ref<StartGameDamageBotCollider> ref(&c);
        // The key is made from the collider, and unsubscribeMatchStarted must build it from the
        // same object to remove this handler.
        mode->MatchStarted.Add(Engine::EventKey::Of(&c), [ref] {
            if (auto* z = ref.Get()) z->OnMatchStarted();
        }).Detach();
        return true;
    };
    zone.unsubscribeMatchStarted = [](StartGameDamageBotCollider& c) {
        if (auto* mode = Quillory::Modes::BaseGameModeController::Instance()) mode->MatchStarted.Remove(Engine::EventKey::Of(&c));
    };
    zone.localPlayer = []() -> CombatConstructionSystem::IDamageDealer* {
        const auto* gc = Quillory::Match::GameController::Instance();
        return gc ? gc->LocalPlayer() : nullptr;
    };

    // The bots read the trap buttons near their trigger volumes and tell trap damage apart.
    // The trigger's reference may name the button's object rather than the button itself.
    auto buttonOf = [](Engine::Component& c) -> ActivateTrapButton* {
        if (auto* b = dynamic_cast<ActivateTrapButton*>(&c)) return b;
        return c.GetComponent<ActivateTrapButton>();
    };
    auto& trigger = BotAI::TrapButtonBotTrigger::S().defaults;
    // The helper is captured by value: the stored callback outlives this function's locals.
    trigger.isReady = [buttonOf](Engine::Component& button) {
        const auto* b = buttonOf(button);
        return b && b->IsReady();
    };
    trigger.isActive = [buttonOf](Engine::Component& button) {
        const auto* b = buttonOf(button);
        return b && b->IsActive();
    };
    // A bot entering or leaving grass tells its controller.
    auto& grass = Quillory::Match::GrassCollider::S().defaults;
    auto botOf = [](Quillory::Match::PlayerBaseEntity& bot) -> BotAI::BaseBotAIController* {
        auto* targets = Quillory::Match::InGameTargets::Instance();
        // Bots are registered under their entity's PlayerId when they spawn, so the same id finds
        // the controller here. Grass events of a bot not registered yet are dropped.
        return targets ? dynamic_cast<BotAI::BaseBotAIController*>(targets->GetBotById(bot.PlayerId())) : nullptr;
    };
    grass.botEntered = [botOf](Quillory::Match::PlayerBaseEntity& bot, Quillory::Match::GrassCollider& patch) {
        if (auto* c = botOf(bot)) c->OnEnterGrass(&patch);
    };
    grass.botLeft = [botOf](Quillory::Match::PlayerBaseEntity& bot, Quillory::Match::GrassCollider& patch) {
        if (auto* c = botOf(bot)) c->OnExitGrass(&patch);
    };
    BotAI::BattleRoyaleBotBrain::S().defaults.isSceneTrap = [](CombatConstructionSystem::IDamageDealer* dealer) {
        // A null dealer casts to null and so counts as no trap.
        return dynamic_cast<Quillory::Match::BaseSceneTrap*>(dealer) != nullptr;
    };
}

}  // namespace Bootstrap
