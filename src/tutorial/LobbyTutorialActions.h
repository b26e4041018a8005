#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "progress/catalog/ItemType.h"
#include "progression/tasks/GameTaskActionAbstract.h"
#include "progression/tasks/GameTaskActionType.h"
#include "tutorial/ShowHintStepAction.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialStepActionHandler.h"

namespace Quillory::LobbyTutorialActions {

// A completion action from a settings record with only the given fields set.
std::unique_ptr<GameTaskActionAbstract> Make(GameTaskActionType type, std::string strParam = {},
                                             ItemType itemType = ItemType::Player, int32_t itemIndex = 0);

// A start callback that force-completes the tutorial when the player already reached its goal.
std::unique_ptr<TutorialStepActionHandler> ForceCompleteWhen(TutorialId id, std::function<bool()> reached);

std::unique_ptr<ShowHintStepAction> Hint(std::string templateName, std::string target, std::string window,
                                         std::optional<std::string> textKey, std::function<bool()> condition = {});

// The player's owned cats.
int32_t OwnedCats();

}  // namespace Quillory::LobbyTutorialActions
