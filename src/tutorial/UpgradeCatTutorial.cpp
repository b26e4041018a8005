/*
 * Builds three steps in order: upgrade a cat, return to the lobby slide, enter a match. AddStep
 * can return null, so each step is tested before its hints are attached.
 */
#include "tutorial/UpgradeCatTutorial.h"

#include <memory>
#include <vector>

#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatsGalleryUI.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "tutorial/LobbyTutorialActions.h"
#include "ui/windows/SpendCurrencyButton.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void UpgradeCatTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::UpgradeCatLevelItem), "CatUpgraded")) {
        step->AddAction(ForceCompleteWhen(TutorialId::UpgradeCat, [] {
            // One owned cat at level 2 or above is enough; with no cats, or all at level 1, the
            // answer is false.
            for (const auto& cat : InventoryManager::Instance().GetOwnedItems<CatItem>(ItemType::Cat, 0))
                if (cat && cat->Level() >= 2) return true;
            return false;
        }));
        step->AddAction(Hint("CatsGallery", "CatsGallerySlideDot", "LobbyMainSlide", "key_0023"));
        step->AddAction(Hint("UpgradeCat", "UpgradeCatButton", "LobbyCharactersSlide", "key_0024", [] {
            // The gallery, its view and the button must all exist before CanPay is asked; a
            // missing link counts as no.
            auto* gallery = Lobby::CatsGalleryUI::Current();
            auto* view = gallery ? gallery->catView.Get() : nullptr;
            auto* button = view ? view->upgradeButton.Get() : nullptr;
            return button && button->CanPay();
        }));
    }
    // This hint passes no text key, unlike the others.
    if (auto* step = AddStep(Make(T::ChangeSlide, "LobbyMainSlide"), "ReturnToLobby"))
        step->AddAction(Hint("ReturnToLobby", "LobbyMainSlideDot", "LobbyCharactersSlide", std::nullopt));
    if (auto* step = AddStep(Make(T::EnterMatch), "GoToBattle"))
        step->AddAction(Hint("GoBattle", "BattleButton", "LobbyMainSlide", "key_0025"));
}

}  // namespace Quillory
