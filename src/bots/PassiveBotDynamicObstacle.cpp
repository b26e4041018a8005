/*
 * Switches nav mesh carving as bots come and go, once the base class has accepted each entry or
 * exit. An accepted entry while active sets the carving at once and starts a coroutine that ends
 * it after a delay; in reverse mode an exit that leaves the obstacle empty turns it on again.
 */
#include "bots/PassiveBotDynamicObstacle.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"

namespace BotAI {

void PassiveBotDynamicObstacle::Start() {
    if (reverse) SetCarving(true);
}

void PassiveBotDynamicObstacle::SetActive(bool active) {
    BaseBotDynamicObstacle::SetActive(active);
    if (active) return;
    // A routine left running would still call SetCarving(false) after the obstacle was switched
    // off, or even after it was switched on again.
    if (carveRoutine_.IsRunning()) StopCoroutine(carveRoutine_);
    carveRoutine_ = nullptr;
}

bool PassiveBotDynamicObstacle::OnBotEnter(PlayerBaseEntity* entity) {
    if (!BaseBotDynamicObstacle::OnBotEnter(entity)) return false;
    if (IsActive()) {
        SetCarving(!reverse);
        // The delay counts from the latest entry: with bots entering at 0 s and 3 s, a plain
        // obstacle stops carving at 8 s, not at 5 s.
        if (carveRoutine_.IsRunning()) StopCoroutine(carveRoutine_);
        carveRoutine_ = StartCoroutine(StopCarvingLater());
    }
    return true;
}

bool PassiveBotDynamicObstacle::OnBotExit(PlayerBaseEntity* entity) {
    if (!BaseBotDynamicObstacle::OnBotExit(entity)) return false;
    if (reverse && IsEmpty()) SetCarving(true);
    return true;
}

Engine::Routine PassiveBotDynamicObstacle::StopCarvingLater() {
    co_await Engine::WaitForSeconds(kCarveSeconds);
    SetCarving(false);
}

void PassiveBotDynamicObstacle::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<PassiveBotDynamicObstacle>("PassiveBotDynamicObstacle");
    BindFields(b);
    b.Field("reverse", &PassiveBotDynamicObstacle::reverse);
}

}  // namespace BotAI
