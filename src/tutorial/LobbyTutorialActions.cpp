/*
 * Builds the pieces that lobby tutorials put into their steps: a completion action made from
 * settings, a start callback that ends a tutorial already satisfied, and a hint. Each builder
 * hands its result to the caller as a unique_ptr and keeps nothing itself.
 */
#include "tutorial/LobbyTutorialActions.h"

#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progression/tasks/GameTaskActionSettings.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "tutorial/TutorialSystem.h"

namespace Quillory::LobbyTutorialActions {

std::unique_ptr<GameTaskActionAbstract> Make(GameTaskActionType type, std::string strParam, ItemType itemType,
                                             int32_t itemIndex) {
    GameTaskActionSettings settings;
    settings.Type = type;
    settings.StrParam = std::move(strParam);
    settings.ItemType = itemType;
    settings._itemIndex = itemIndex;
    return GameTaskActionTypes::CreateDefault(settings);
}

std::unique_ptr<TutorialStepActionHandler> ForceCompleteWhen(TutorialId id, std::function<bool()> reached) {
    // The goal is tested when the callback runs, not when the step is built, so progress made in
    // between counts. A missing tutorial system or an empty function leaves the tutorial as it is.
    return std::make_unique<TutorialStepActionHandler>([id, reached = std::move(reached)] {
        auto* system = TutorialSystem::Instance();
        if (system && reached && reached()) system->CompleteTutorial(id);
    });
}

std::unique_ptr<ShowHintStepAction> Hint(std::string templateName, std::string target, std::string window,
                                         std::optional<std::string> textKey, std::function<bool()> condition) {
    return std::make_unique<ShowHintStepAction>(std::move(templateName), std::move(target), std::move(window),
                                                std::move(textKey), std::move(condition));
}

int32_t OwnedCats() {
    return static_cast<int32_t>(InventoryManager::Instance().GetOwnedItems<CatItem>(ItemType::Cat, 0).size());
}

}  // namespace Quillory::LobbyTutorialActions
