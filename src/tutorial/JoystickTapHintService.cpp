#include "tutorial/JoystickTapHintService.h"

#include "match/controls/joystick/JoystickInput.h"
#include "platform/engine/GameObject.h"
#include "tutorial/WrongEnemyTapChecker.h"

namespace Quillory {

WrongEnemyTapChecker* JoystickTapHintService::Checker() {
    Match::JoystickInput* joystick = Match::JoystickInput::Instance();
    if (!joystick) return nullptr;
    Engine::GameObject* owner = joystick->gameObject();
    if (auto* checker = owner->GetComponent<WrongEnemyTapChecker>()) return checker;
    auto* checker = owner->AddComponent<WrongEnemyTapChecker>();
    checker->Configure();
    return checker;
}

bool JoystickTapHintService::RegisterMobTap(glm::vec2 screenPx) {
    WrongEnemyTapChecker* checker = Checker();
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
