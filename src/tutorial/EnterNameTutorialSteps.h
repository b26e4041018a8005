#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Asks a new player for a nickname on its own screen.
class EnterNameTutorialSteps : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "EnterName"; }
    void BuildSteps() override;
};

}  // namespace Quillory
