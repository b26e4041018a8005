#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Points at the trophy road's modes reward.
class ModesTrophyTutorial : public TutorialStepsBuilder {
public:
    static constexpr int32_t kModesItem = 1009;
    std::string StepName() const override { return "ModesTrophy"; }
    void BuildSteps() override;
};

}  // namespace Quillory
