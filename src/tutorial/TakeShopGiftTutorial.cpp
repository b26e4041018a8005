/*
 * Builds one step, completed by taking the shop gift, with a hint at ShopSlideDot.
 */
#include "tutorial/TakeShopGiftTutorial.h"

#include <memory>
#include <vector>

#include "progress/slots/ProgressIntValue.h"
#include "progress/slots/UtilityKey.h"
#include "tutorial/LobbyTutorialActions.h"

namespace Quillory {

using namespace LobbyTutorialActions;

void TakeShopGiftTutorial::BuildSteps() {
    using T = GameTaskActionType;
    if (auto* step = AddStep(Make(T::TakeShopGift), "ShopGiftTaken")) {
        // A player whose counter is already 1 or more when the step starts has the tutorial
        // completed at once; at 0 the step goes on.
        step->AddAction(ForceCompleteWhen(TutorialId::TakeShopGift, [] {
            // The shop's own counter of taken gifts, read from the progress.
            return ProgressIntValue(UtilityKey::ShopTakenGifts, 0).Value() > 0;
        }));
        step->AddAction(Hint("GiftShop", "ShopSlideDot", "LobbyMainSlide", "key_0028"));
    }
}

}  // namespace Quillory
