#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

// What the first-steps tutorial's callbacks do to the match around them. Every operation is safe
// when its object is missing (no match, no tip banner, no screen): it then does nothing or answers
// the neutral value.
class FirstStepsMatch {
public:
    virtual ~FirstStepsMatch() = default;

    virtual void SelectCharacter(const std::string& name) = 0;
    // False when the match's target registry does not exist.
    virtual bool HasTargets() const = 0;
    virtual int32_t MobCount() const = 0;
    virtual void ShowTip(const std::string& key) = 0;
    virtual void HideTip() = 0;
    virtual void EnableJoystickHint(float delay) = 0;
    virtual void DisableJoystickHint() = 0;
    virtual void SetShootingReminder(bool on) = 0;
    virtual void SetAbilityStepMessage(bool on) = 0;
    virtual void SetBlinking(bool on) = 0;
    virtual void SetGeniusHandlerEnabled(bool on) = 0;
    virtual void PrepareSecondWave() = 0;
    virtual void ShowUnique(const std::string& tag, bool on) = 0;
    virtual void ShowAll(const std::string& tag, bool on) = 0;
    virtual void DeactivateDoor(const std::string& trap) = 0;
    // The mob at that position of the target registry's list appears.
    virtual void ActivateMob(int32_t index) = 0;
    // The two small reductions the new player keeps for the whole match.
    virtual void ApplyPlayerDebuffs() = 0;
    virtual bool LocalPlayerHasTarget() const = 0;
    virtual void FocusCameraOnTrainer() = 0;
    virtual void HealLocalPlayer(float amount) = 0;
    virtual bool IsAbilityActive() const = 0;
    // Fills the ability, shows its chooser and the finger on it.
    virtual void GrantAbility() = 0;
    virtual void AddAbilityDamageEffect() = 0;
    // Some bot of the match has lost health.
    virtual bool AnyBotHurt() const = 0;
    // Every bot fights from now on, weakened.
    virtual void ActivateWeakenedBots() = 0;
};

}  // namespace Quillory
