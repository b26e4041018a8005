#pragma once
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Leads from the lobby into the battle-royale training match and times its first trainer tips.
// The steps' waits and the two tips are here; the entry screen, the move to the training spawn
// point and the match's training tips join with the training tutorial itself.
class TrainingBattleTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "TrainingBattle"; }
    void BuildSteps() override;
};

}  // namespace Quillory
