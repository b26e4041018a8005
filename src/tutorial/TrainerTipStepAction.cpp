/*
 * Passes a step's text to the shared tip banner on Start and asks for its animated hide on Stop.
 */
#include "tutorial/TrainerTipStepAction.h"

#include "tutorial/TrainerTipsController.h"

namespace Quillory {

void TrainerTipStepAction::Start() {
    if (auto* tips = TrainerTipsController::Instance()) tips->ShowTip(text_);
}

void TrainerTipStepAction::Stop() {
    if (auto* tips = TrainerTipsController::Instance()) tips->Hide(false);
}

}  // namespace Quillory
