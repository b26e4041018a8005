/*
 * Builds one step, completed by selecting another cat, with two hints: one towards the gallery,
 * one on the select button.
 */
#include "tutorial/SelectNewCatTutorial.h"

#include <memory>
#include <vector>

#include "lobby/characters/CatsGalleryUI.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "tutorial/LobbyTutorialActions.h"
#include "ui/markers/CatNewMarkers.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void SelectNewCatTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::SelectAnotherCat), "CatSelected")) {
        step->AddAction(ForceCompleteWhen(TutorialId::SelectNewCat, [] {
            const int32_t owned = OwnedCats();
            // With 3 cats owned and 2 marked new, 2 < 2 is false and the step goes on; with 1
            // marked new, 1 < 2 completes the tutorial at once.
            return owned > 1 && Markers::CatNewMarkers::NewCatsCount() < owned - 1;
        }));
        step->AddAction(Hint("CatsGallery", "CatsGallerySlideDot", "LobbyMainSlide", "key_0027"));
        step->AddAction(Hint("SelectCat", "SelectCatButton", "LobbyCharactersSlide", std::nullopt, [] {
            auto* gallery = Lobby::CatsGalleryUI::Current();
            if (!gallery || !gallery->CurrentCat()) return false;
            // No selected cat counts as a different one, so the hint may show; it goes once the
            // gallery's cat is the selected one.
            const auto selected = Player::MyPlayerInfo::SelectedCatItem();
            return !selected || selected->Id() != gallery->CurrentCat()->Id();
        }));
    }
}

}  // namespace Quillory
