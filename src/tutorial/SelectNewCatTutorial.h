#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Leads to the gallery to select a newly won cat.
class SelectNewCatTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "SelectNewCat"; }
    void BuildSteps() override;
};

}  // namespace Quillory
