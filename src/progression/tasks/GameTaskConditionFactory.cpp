/*
 * Maps a condition's kind to its class and answers one-off questions through a temporary object. A
 * new kind needs a case in Create, or it counts as unmet.
 */
#include "progression/tasks/GameTaskConditionFactory.h"

#include "progression/tasks/GameTaskConditionHasItem.h"
#include "progression/tasks/GameTaskConditionOpenGameMode.h"
#include "progression/tasks/GameTaskConditionTest.h"

namespace Quillory {

std::unique_ptr<GameTaskCondition> GameTaskConditionFactory::Create(const GameTaskConditionSettings& settings) {
    switch (settings.type) {
        case GameTaskConditionType::Test: return std::make_unique<GameTaskConditionTest>(settings);
        case GameTaskConditionType::OpenGameMode: return std::make_unique<GameTaskConditionOpenGameMode>(settings);
        case GameTaskConditionType::HasItem: return std::make_unique<GameTaskConditionHasItem>(settings);
        // The kind none ends here too, so default settings give no condition.
        default: return nullptr;
    }
}

bool GameTaskConditionFactory::IsMet(const GameTaskConditionSettings& settings) {
    // The condition lives only for this call; its Start and Stop are not used.
    const auto condition = Create(settings);
    return condition && condition->IsMet();
}

}  // namespace Quillory
