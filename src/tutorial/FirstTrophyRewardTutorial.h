#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Points at the trophy road until a reward is claimed.
class FirstTrophyRewardTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "FirstTrophyReward"; }
    void BuildSteps() override;
};

}  // namespace Quillory
