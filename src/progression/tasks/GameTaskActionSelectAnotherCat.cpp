/*
 * Adds one progress per selection reported by the gallery, whichever cat it carries.
 */
#include "progression/tasks/GameTaskActionSelectAnotherCat.h"

#include "lobby/characters/CatGalleryView.h"

namespace Quillory {

void GameTaskActionSelectAnotherCat::Subscribe() {
    Keep(Lobby::CatGalleryView::AddCatSelectedHandler([this](const std::shared_ptr<CatItem>&) { AddProgress(1); }));
}

}  // namespace Quillory
