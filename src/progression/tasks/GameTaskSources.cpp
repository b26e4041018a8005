/*
 * Answers task-event lookups from the current world's statics, with null meaning that no such
 * event exists here. Current builds a default source on first need, so after Set with null the
 * next call makes a fresh one.
 */
#include "progression/tasks/GameTaskSources.h"

#include "platform/engine/World.h"
#include "progression/tasks/DailyGiftsController.h"

namespace Quillory {

GameTaskSources::Statics& GameTaskSources::S() { return Engine::World::Current().Statics<GameTaskSources>(); }

Engine::Event<int32_t>* GameTaskSources::TrophyRoadRewardClaimed() {
    // An unset function is tested first because calling an empty std::function throws.
    const auto& claimed = S().trophyRoadRewardClaimed;
    return claimed ? claimed() : nullptr;
}

Engine::Event<int32_t>* GameTaskSources::DailyGiftGiven() {
    auto* gifts = DailyGiftsController::Current();
    return gifts ? &gifts->DailyGiftGiven : nullptr;
}

GameTaskSources& GameTaskSources::Current() {
    auto& s = S();
    if (!s.current) s.current = std::make_unique<GameTaskSources>();
    return *s.current;
}

// Replacing the source destroys the previous one, so a reference obtained earlier from Current
// must not be kept across this call.
void GameTaskSources::Set(std::unique_ptr<GameTaskSources> sources) {
    Engine::World::Current().Statics<GameTaskSources>().current = std::move(sources);
}

}  // namespace Quillory
