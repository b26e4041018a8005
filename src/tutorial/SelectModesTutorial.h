#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Points at the mode selection button.
class SelectModesTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "SelectModes"; }
    void BuildSteps() override;
};

}  // namespace Quillory
