#pragma once

namespace CombatConstructionSystem {

// The kill-shot aiming bar of an above-head container; the above-head interface implements it.
class IAboveHeadKillShotBar {
public:
    virtual ~IAboveHeadKillShotBar() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetCaretVisible(bool visible) = 0;
    // Puts the caret between the bar's start (0) and end (1) points.
    virtual void SetProgress(float fraction) = 0;
};

}  // namespace CombatConstructionSystem
