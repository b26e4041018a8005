#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Points at the trophy road's cat reward; takes over from the first trophy tutorial.
class CatTrophyTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "CatTrophy"; }
    void BuildSteps() override;
};

}  // namespace Quillory
