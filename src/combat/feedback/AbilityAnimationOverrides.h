#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Animation {
class AnimationClip;
class AnimatorOverrideController;
}  // namespace Animation

namespace CombatConstructionSystem {

// Puts an ability's clip in place of the override clips whose base clip is named like the ability
// key. The key is compared by its name text: an enumeration value never equals a clip name.
class AbilityAnimationOverrides {
public:
    // Re-applies the controller's pairs with the first clip of the list replacing every matching
    // pair's override; returns how many pairs were replaced (none without a clip).
    static int Apply(Animation::AnimatorOverrideController& controller, const std::string& abilityKeyName,
                     const std::vector<std::shared_ptr<Animation::AnimationClip>>& clips);
};

}  // namespace CombatConstructionSystem
