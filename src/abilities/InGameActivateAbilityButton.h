#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// The input of one ability button: a click asks for the activation (the interface decides), a
// long hold shows the ability's description, presses of a ready button give haptic feedback.
class InGameActivateAbilityButton final : public Engine::Behaviour, public Gui::TouchReceiver {
  public:
    // Haptic strengths of the press and the release.
    static constexpr int32_t kMediumImpact = 2;
    static constexpr int32_t kHeavyImpact = 3;
    static constexpr float kDescriptionSeconds = 4;

    struct Statics {
        // A haptic impulse; the device's impacter when unset.
        std::function<void(int32_t strength)> haptic;
        // The match controller's ready flag.
        std::function<bool()> matchReady;
        // An in-match notification with its display time.
        std::function<void(const std::string& text, float seconds)> showNotification;
    };
    static Statics& S();
    // Through the hook, else the device's impacter.
    static void Haptic(int32_t strength);

    float holdDuration = 1;

    Engine::Event<const std::string&> Activated;
    Engine::Event<> ClickedWhileNotReady;

    void SetAbilityId(const std::string& id) { abilityId_ = id; }
    const std::string& AbilityId() const { return abilityId_; }
    void SetReady(bool ready) { isReady_ = ready; }
    bool IsReady() const { return isReady_; }

    void OnClick() override;
    void OnPress(bool pressed) override;
    void StopHold();

    void OnDisable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Routine HoldRoutine();
    void StopHoldRoutine();

    bool holdRoutineRunning_ = false;
    std::string abilityId_;
    bool isPressed_ = false;
    bool isReady_ = false;
    Engine::RoutineHandle holdRoutine_;
};

}  // namespace Quillory::Abilities
