/*
 * Prepares the bot to walk between points and brings it to rest when the brain is switched off. It
 * also looks up where an item of a given type lies; choosing a destination and ordering the walk
 * are left to the code that uses it.
 */
#include "bots/brains/GemsGrabPointBotBrain.h"

#include "bots/BaseBotAIController.h"
#include "bots/NavMeshAgentController.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BotAI {

void GemsGrabPointBotBrain::Activate(BaseBotAIController& controller) {
    BotBrain::Activate(controller);
    // The field hides the base method of the same name, hence the qualified call.
    MoveSpeed = BotBrain::MoveSpeed();
    if (NavMeshAgentController* nav = Navigation()) nav->SetSpeed(MoveSpeed);
    Path = BotPath{};
    controller.SetState(BaseBotAIController::ControllerState::Walking, 0.0f);
}

void GemsGrabPointBotBrain::Deactivate() {
    BotBrain::Deactivate();
    StopMoving();
    NavMeshAgentController* nav = Navigation();
    if (Engine::AI::NavMeshAgent* agent = nav ? nav->Agent() : nullptr) agent->SetVelocity(glm::vec3(0.0f));
}

bool GemsGrabPointBotBrain::FindPickablePosition(Quillory::Match::PickableType type, glm::vec3& position) const {
    position = glm::vec3(0.0f);
    BaseBotAIController* c = Controller();
    auto* manager = c ? Quillory::Match::PickableManager::Of(*c->world()) : nullptr;
    if (!manager) return false;
    for (const auto& [id, ref] : manager->Pickables()) {
        const Quillory::Match::PickableItem* item = ref.Get();
        // An entry whose item is gone is passed over like one of another type.
        if (!item || item->pickableType != type) continue;
        position = item->transform()->position();
        return true;
    }
    return false;
}

}  // namespace BotAI
