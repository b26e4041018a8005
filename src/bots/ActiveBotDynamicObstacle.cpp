/*
 * Holds back an obstacle's carving until no bot stands in it. Switching on starts a coroutine that
 * polls each frame, while switching off removes the carving at once.
 */
#include "bots/ActiveBotDynamicObstacle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"

namespace BotAI {

void ActiveBotDynamicObstacle::SetActive(bool active) {
    BaseBotDynamicObstacle::SetActive(active);
    // A wait left running could carve after the obstacle was switched off.
    if (carveRoutine_.IsRunning()) StopCoroutine(carveRoutine_);
    carveRoutine_ = nullptr;
    if (!active) {
        SetCarving(false);
        return;
    }
    carveRoutine_ = StartCoroutine(CarveWhenEmpty());
}

Engine::Routine ActiveBotDynamicObstacle::CarveWhenEmpty() {
    while (!IsEmpty()) co_await Engine::NextFrame{};
    SetCarving(true);
}

void ActiveBotDynamicObstacle::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<ActiveBotDynamicObstacle>("ActiveBotDynamicObstacle");
    BindFields(b);
}

}  // namespace BotAI
