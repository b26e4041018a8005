#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Leads to a cat's upgrade in the gallery, back to the lobby and into a battle.
class UpgradeCatTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "UpgradeCat"; }
    void BuildSteps() override;
};

}  // namespace Quillory
