/*
 * Reads the controller's clip pairs, swaps the overrides whose base clip bears the key's name, and
 * writes the whole list back.
 */
#include "combat/feedback/AbilityAnimationOverrides.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorOverrideController.h"

namespace CombatConstructionSystem {

int AbilityAnimationOverrides::Apply(Animation::AnimatorOverrideController& controller,
                                     const std::string& abilityKeyName,
                                     const std::vector<std::shared_ptr<Animation::AnimationClip>>& clips) {
    std::shared_ptr<Animation::AnimationClip> replacement;
    for (const auto& c : clips) {
        // Empty entries are skipped, so a list of null, A, B picks A.
        if (c) {
            replacement = c;
            break;
        }
    }
    std::vector<Animation::ClipPair> pairs;
    controller.GetOverrides(pairs);
    int replaced = 0;
    if (replacement) {
        for (auto& [base, over] : pairs) {
            if (base && base->name() == abilityKeyName) {
                over = replacement;
                ++replaced;
            }
        }
    }
    // GetOverrides filled a local list, so the changes reach the controller through this call,
    // which is made even when nothing was replaced.
    controller.ApplyOverrides(pairs);
    return replaced;
}

}  // namespace CombatConstructionSystem
