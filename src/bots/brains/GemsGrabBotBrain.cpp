/*
 * Runs a random delay as a coroutine from Activate, then spends ability points and raises
 * ReadyToRespawn, which Tick turns into a single respawn request once the bot is dead. The
 * coroutine holds a raw pointer to the brain, so deactivation, reactivation and destruction all
 * stop it first.
 */
#include "bots/brains/GemsGrabBotBrain.h"

#include "abilities/PlayerAbilitiesController.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/NavMeshAgentController.h"
#include "bots/planner/BotRandom.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/IGemsGrabMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace BotAI {

GemsGrabBotBrain::GemsGrabBotBrain(BaseBotAIController& controller) {
    InitOnce(controller);
}

GemsGrabBotBrain::~GemsGrabBotBrain() { StopRespawnRoutine(); }

GemsGrabBotAIController* GemsGrabBotBrain::GemsGrabController() const { return gemsGrabController_.Get(); }

void GemsGrabBotBrain::Bind(BaseBotAIController& controller) {
    GemsGrabStandBotBrain::Bind(controller);
    gemsGrabController_ = dynamic_cast<GemsGrabBotAIController*>(&controller);
}

void GemsGrabBotBrain::StopRespawnRoutine() {
    BaseBotAIController* c = Controller();
    if (respawnRoutine_.IsRunning() && c) c->StopCoroutine(respawnRoutine_);
    respawnRoutine_ = nullptr;
}

void GemsGrabBotBrain::Activate(BaseBotAIController& controller) {
    GemsGrabStandBotBrain::Activate(controller);
    StopRespawnRoutine();
    ReadyToRespawn = false;
    // Default settings stand in when the controller has no gem-grab parameters, so a delay is
    // still drawn.
    const BotAISettings::GemsGrabAISettings fallback;
    GemsGrabBotAIController* c = GemsGrabController();
    GemsGrabBotParameters* params = c ? c->GemsGrabParameters() : nullptr;
    const auto& s = params ? params->ModeSettings() : fallback;
    RespawnDelay = BotRandom::Range(s.minDelayBeforeRespawn, s.maxDelayBeforeRespawn);
    // The brain is passed as an argument rather than captured, because the lambda object is gone
    // after this statement while the coroutine's parameters live on in its frame.
    respawnRoutine_ = controller.StartCoroutine([](GemsGrabBotBrain* self) -> Engine::Routine {
        float progress = 0.0f;
        for (;;) {
            co_await Engine::NextFrame{};
            // Progress must exceed 1: a 2 second delay at 0.5 second frames adds 0.25 each and
            // ends on the fifth frame. A delay of zero adds 2 and ends on the first, without a
            // division.
            progress += self->RespawnDelay > 0.0f ? Engine::Time::deltaTime() / self->RespawnDelay : 2.0f;
            if (progress > 1.0f) break;
        }
        // Cleared before the ability is used, so a StopRespawnRoutine call from there on does not
        // try to stop the routine from within itself.
        self->respawnRoutine_ = nullptr;
        self->UseAbility();
        self->ReadyToRespawn = true;
    }(this));
}

void GemsGrabBotBrain::Tick() {
    GemsGrabStandBotBrain::Tick();
    PlayerBaseEntity* e = BotEntity();
    if (!ReadyToRespawn || !e || !e->IsKilled()) return;
    Ask<Quillory::Match::IGemsGrabMode>().RequestRespawn(*e);
    // Lowered after the request, so the mode is asked once per activation and not on each tick the
    // bot stays dead.
    ReadyToRespawn = false;
}

void GemsGrabBotBrain::Deactivate() {
    GemsGrabStandBotBrain::Deactivate();
    StopRespawnRoutine();
    if (NavMeshAgentController* nav = Navigation()) nav->EnableAgent();
}

void GemsGrabBotBrain::UseAbility() {
    PlayerBaseEntity* e = BotEntity();
    GemsGrabBotAIController* c = GemsGrabController();
    auto* abilities = e ? e->GetComponent<Quillory::Abilities::PlayerAbilitiesController>() : nullptr;
    if (!c || !abilities) return;
    const int32_t points = Ask<Quillory::Match::IGemsGrabMode>().AbilityPoints(*e);
    const auto& infos = c->AbilityInfos();
    const auto use = [&](size_t index) {
        abilities->ActivateAbility(infos[index].ID, static_cast<float>(infos[index].price));
    };
    // With prices 10, 20 and 50, 60 points buy the third ability. With 15 points the draw below
    // may pick the first, but if it picks the second nothing is used, as there is no second draw.
    if (infos.size() > 2 && points >= infos[2].price) {
        use(2);
        return;
    }
    const size_t index = static_cast<size_t>(BotRandom::Range(0, 2));
    GemsGrabBotParameters* params = c->GemsGrabParameters();
    // The bounds check has to come before the price is read, since fewer than two abilities may be
    // listed.
    if (index < infos.size() && points >= infos[index].price && params &&
        params->UseNotUltimateAbility.Value(params->Now()))
        use(index);
}

}  // namespace BotAI
