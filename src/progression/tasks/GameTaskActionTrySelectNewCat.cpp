/*
 * One handler serves both selecting in the cat window and closing it, so each event on a new cat
 * adds one.
 */
#include "progression/tasks/GameTaskActionTrySelectNewCat.h"

#include "lobby/characters/CatUpgradeWindow.h"

namespace Quillory {

void GameTaskActionTrySelectNewCat::Subscribe() {
    auto count = [this](int32_t) {
        if (Lobby::CatUpgradeWindow::ShownCatWasNew()) AddProgress(1);
    };
    Keep(Lobby::CatUpgradeWindow::AddCatSelectedHandler(count));
    Keep(Lobby::CatUpgradeWindow::AddClosedHandler(count));
}

}  // namespace Quillory
