/*
 * Forwards the joystick's taps to the current match's checker, which Checker looks up on every
 * call; no pointer is cached here that could outlive its match. Without a joystick the calls do
 * nothing.
 */
#include "tutorial/JoystickTapHintService.h"

#include "match/controls/joystick/JoystickInput.h"
#include "modes/hud/InGameUI.h"
#include "platform/engine/GameObject.h"
#include "tutorial/WrongEnemyTapChecker.h"

namespace Quillory {

WrongEnemyTapChecker* JoystickTapHintService::Checker() {
    Match::JoystickInput* joystick = Match::JoystickInput::Instance();
    if (!joystick) return nullptr;
    // The in-match interface's joystick area carries the checker with its message display.
    if (auto* ui = Hud::InGameUI::Instance()) {
        if (auto* checker = ui->gameObject()->GetComponentInChildren<WrongEnemyTapChecker>(true)) {
            // It may have started before the joystick existed.
            if (checker->targetRadiusPx <= 0.0f) checker->Configure();
            return checker;
        }
    }
    // Reached when the interface or a checker inside it is missing. A checker added here earlier
    // is found by the next line, so the joystick's object does not get a second one.
    Engine::GameObject* owner = joystick->gameObject();
    if (auto* checker = owner->GetComponent<WrongEnemyTapChecker>()) return checker;
    auto* checker = owner->AddComponent<WrongEnemyTapChecker>();
    // Done once, right after adding; later calls return the component found above as it is.
    checker->Configure();
    return checker;
}

bool JoystickTapHintService::RegisterMobTap(glm::vec2 screenPx) {
    WrongEnemyTapChecker* checker = Checker();
    // False can also mean that there is no checker, not only that the checker answered so.
    return checker && checker->RegisterMobTap(screenPx);
}

void JoystickTapHintService::RegisterTap(glm::vec2 screenPx) {
    if (WrongEnemyTapChecker* checker = Checker()) checker->RegisterTap(screenPx);
}

void JoystickTapHintService::SetEmptyGroundTap(bool on) {
    if (WrongEnemyTapChecker* checker = Checker()) checker->EmptyGroundTap = on;
}

void JoystickTapHintService::ResetTaps() {
    if (WrongEnemyTapChecker* checker = Checker()) checker->ResetTaps();
}

}  // namespace Quillory
