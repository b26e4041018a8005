#include "progression/tasks/GameTaskActionSelectAnotherCat.h"

#include "lobby/characters/CatGalleryView.h"

namespace Quillory {

void GameTaskActionSelectAnotherCat::Subscribe() {
    const auto token = Lobby::CatGalleryView::AddCatSelectedHandler([this](const std::shared_ptr<CatItem>&) { AddProgress(1); });
    Keep([token] { Lobby::CatGalleryView::RemoveCatSelectedHandler(token); });
}

}  // namespace Quillory
