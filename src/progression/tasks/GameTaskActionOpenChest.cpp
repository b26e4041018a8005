/*
 * Counts opened chests, whatever their id when ItemIndex is zero or below.
 */
#include "progression/tasks/GameTaskActionOpenChest.h"

#include "economy/chests/ChestsManager.h"

namespace Quillory {

void GameTaskActionOpenChest::Subscribe() {
    const auto token = ChestsManager::OnChestOpened([this](int32_t id) {
        if (settings_.ItemIndex() <= 0 || settings_.ItemIndex() == id) AddProgress(1);
    });
    // The chest event hands out a token, so its removal by that token goes to Keep.
    Keep([token] { ChestsManager::RemoveChestOpenedHandler(token); });
}

}  // namespace Quillory
