#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Points a player who never played a ranked match at the battle button.
class FirstGoBattleTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "FirstGoBattle"; }
    void BuildSteps() override;
};

}  // namespace Quillory
