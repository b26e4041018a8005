#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "match/controls/JoystickController.h"
#include "match/player/control/IJoystickInput.h"
#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// The match's on-screen stick as the local player's controller reads it: owns the joystick, feeds
// it this frame's touches, connects it to the local player and the match, and turns a swipe into
// the controller's next target.
class JoystickInput : public Engine::Behaviour, public IJoystickInput {
  public:
    struct Links {
        std::function<GameMode()> currentMode;
        std::function<int32_t()> battlesCount;
        // The match's in-battle analytics flag, set when auto-run engages.
        std::function<void()> markAutoRunUsed;
    };
    struct Statics {
        Engine::Ref<JoystickInput> instance;
        // What the composition root supplies.
        Links defaults;
    };
    static void Register(Engine::ComponentRegistry& registry);
    static Statics& S();
    static JoystickInput* Instance() { return S().instance.Get(); }
    // The world's joystick, created on first use.
    static JoystickInput* EnsureInstance();

    float substrateWidthUi = 400.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    JoystickController& Joystick() { return *joystick_; }
    PlayerBaseEntity* LocalPlayer() const { return local_.Get(); }

    bool IsEnabled() const override { return joystick_->IsEnabled(); }
    bool IsInputAcive() const override { return joystick_->IsInputAcive(); }
    bool IsHeld() const override { return joystick_->IsHeld(); }
    bool BeyondRunThreshold() const override { return joystick_->IsPushedMedium(); }
    bool BeyondFullSpeed() const override { return joystick_->IsPushedFull(); }
    bool AutoHold() const override { return joystick_->IsAutoHold(); }
    glm::vec2 Value() const override { return joystick_->value(); }

  private:
    JoystickController::Hooks MakeHooks();
    void OnAnyPlayerSpawned(PlayerBaseEntity* e);
    void Unsubscribe();

    std::unique_ptr<JoystickController> joystick_;
    Engine::Ref<PlayerBaseEntity> local_;
};

}  // namespace Quillory::Match
