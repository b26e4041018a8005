#include "progression/tasks/GameTaskActionTrySelectNewCat.h"

#include "lobby/characters/CatUpgradeWindow.h"

namespace Quillory {

void GameTaskActionTrySelectNewCat::Subscribe() {
    auto count = [this](int32_t) {
        if (Lobby::CatUpgradeWindow::ShownCatWasNew()) AddProgress(1);
    };
    const auto selected = Lobby::CatUpgradeWindow::AddCatSelectedHandler(count);
    const auto closed = Lobby::CatUpgradeWindow::AddClosedHandler(count);
    Keep([selected, closed] {
        Lobby::CatUpgradeWindow::RemoveCatSelectedHandler(selected);
        Lobby::CatUpgradeWindow::RemoveClosedHandler(closed);
    });
}

}  // namespace Quillory
