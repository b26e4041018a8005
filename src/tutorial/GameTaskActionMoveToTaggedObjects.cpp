/*
 * Counts, frame by frame while subscribed, the tagged objects near the local player and adds one
 * progress step for each. Subscribe starts a coroutine that calls CheckOnce and then waits for the
 * next frame; Unsubscribe or the destructor stops it.
 */
#include "tutorial/GameTaskActionMoveToTaggedObjects.h"

#include <glm/glm.hpp>

#include "core/singletons/CoroutineRunner.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"

namespace Quillory {

GameTaskActionMoveToTaggedObjects::~GameTaskActionMoveToTaggedObjects() {
    auto* world = Engine::World::CurrentOrNull();
    // The runner is touched only while a world exists and is not quitting.
    if (world && !world->IsQuitting()) ::Core::CoroutineRunner::StopAndClear(routine_);
}

void GameTaskActionMoveToTaggedObjects::Subscribe() {
    ::Core::CoroutineRunner::StopAndClear(routine_);
    routine_ = ::Core::CoroutineRunner::Start(Watch());
}

void GameTaskActionMoveToTaggedObjects::Unsubscribe() { ::Core::CoroutineRunner::StopAndClear(routine_); }

void GameTaskActionMoveToTaggedObjects::CheckOnce() {
    const auto* objects = CompoundTagRegistry::Instance().GetAll(settings_.StrParam);
    if (!objects || objects->empty()) return;
    auto* game = Match::GameController::Instance();
    auto* player = game ? game->LocalPlayer() : nullptr;
    auto* body = player ? player->mainTransform() : nullptr;
    if (!body) return;
    const glm::vec3 at = body->position();
    // Squared here to be compared with a squared distance, which spares the square root. A
    // FloatParam of 3 gives 9: an offset of (2, 0, 2) yields 8 and counts, while (3, 0, 0) yields
    // exactly 9 and does not.
    const float range = settings_.FloatParam * settings_.FloatParam;
    // A copy: a count may complete the owner, which may change the registry.
    int32_t inRange = 0;
    for (const auto& ref : *objects) {
        // An entry whose object is gone, or that has no content object, is skipped.
        auto* tagged = ref.Get();
        auto* content = tagged ? tagged->ContentObject() : nullptr;
        if (!content) continue;
        const glm::vec3 d = content->transform()->position() - at;
        if (glm::dot(d, d) < range) ++inRange;
    }
    // Runs only after the walk over the registry's list has ended; three objects in range give
    // three single steps.
    for (int32_t i = 0; i < inRange; ++i) AddProgress(1);
}

Engine::Routine GameTaskActionMoveToTaggedObjects::Watch() {
    while (true) {
        CheckOnce();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillory
