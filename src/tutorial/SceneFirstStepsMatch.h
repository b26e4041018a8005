#pragma once
#include "tutorial/FirstStepsMatch.h"

namespace Quillory {

// The first-steps tutorial's callbacks on the running match scene: the tip banner, the tutorial
// screen, the tap checker, the tagged objects, the traps, the local player and the bots.
class SceneFirstStepsMatch : public FirstStepsMatch {
public:
    static constexpr const char* kAbilityDamageEffect = "TutorialBuffArcherAbilityDamage";

    void SelectCharacter(const std::string& name) override;
    bool HasTargets() const override;
    int32_t MobCount() const override;
    void ShowTip(const std::string& key) override;
    void HideTip() override;
    void EnableJoystickHint(float delay) override;
    void DisableJoystickHint() override;
    void SetShootingReminder(bool on) override;
    void SetAbilityStepMessage(bool on) override;
    void SetBlinking(bool on) override;
    void SetGeniusHandlerEnabled(bool on) override;
    void PrepareSecondWave() override;
    void ShowUnique(const std::string& tag, bool on) override;
    void ShowAll(const std::string& tag, bool on) override;
    void DeactivateDoor(const std::string& trap) override;
    void ActivateMob(int32_t index) override;
    void ApplyPlayerDebuffs() override;
    bool LocalPlayerHasTarget() const override;
    void FocusCameraOnTrainer() override;
    void HealLocalPlayer(float amount) override;
    bool IsAbilityActive() const override;
    void GrantAbility() override;
    void AddAbilityDamageEffect() override;
    bool AnyBotHurt() const override;
    void ActivateWeakenedBots() override;
};

}  // namespace Quillory
