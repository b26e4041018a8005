/*
 * Polls the battle-royale display and prints what it shows through the caller's callback. Flags
 * latch each report, so Step and EndReported can be called every frame without repeating a line.
 */
#include "MatchHudReport.h"

#include "modes/BattleRoyaleGameModeController.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "platform/engine/GameObject.h"

namespace {

// Looked up afresh on each call, and null if the mode, its interface or the component is absent.
Quillory::Hud::BattleRoyaleUI* Hud() {
    auto* mode = Quillory::Modes::BattleRoyaleGameModeController::BrInstance();
    auto* ui = mode ? mode->Ui() : nullptr;
    return ui ? ui->GetComponent<Quillory::Hud::BattleRoyaleUI>() : nullptr;
}

std::string LabelText(const Engine::Ref<Gui::Label>& label) { return label ? label->text() : std::string(); }

}  // namespace

void MatchHudReport::Step(const Printer& print) {
    auto* hud = Hud();
    auto* screen = hud ? hud->roundStartUI.Get() : nullptr;
    if (!screen) return;
    // A screen that has already finished counts as shown too, so one that closed between two calls
    // is still reported.
    if (!roundStartShown_ && (screen->IsShown() || screen->FinishCount() > 0)) {
        roundStartShown_ = true;
        print("round-start screen: \"" + LabelText(screen->gameModeNameLabel) + "\", \"" +
              LabelText(screen->gameModeRules) + "\"");
    }
    // Waits for the line above, which keeps the two in order.
    if (roundStartShown_ && !mapFinished_ && screen->IsMapFinished()) {
        mapFinished_ = true;
        print("round-start map presented; the display takes over");
    }
}

bool MatchHudReport::EndReported(const Printer& print) {
    if (endPrinted_) return true;
    auto* hud = Hud();
    if (!hud) {
        endPrinted_ = true;
        print("no battle-royale display in the match");
        return true;
    }
    // False asks the caller to try again later; the place is known only once this window has
    // opened.
    if (!hud->RewardWindowOpened()) return false;
    endPrinted_ = true;
    if (const auto& banner = hud->WinnersBannerText()) print("winners banner: \"" + *banner + "\"");
    place_ = hud->RewardWindowOpened()->place;
    print("reward window opened: place " + std::to_string(place_));
    return true;
}
