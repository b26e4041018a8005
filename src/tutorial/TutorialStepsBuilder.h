#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tutorial/TutorialFlow.h"

namespace Quillory {

class TutorialInstance;

// A tutorial's definition: builds its steps once, when the tutorial is loaded.
class TutorialStepsBuilder {
public:
    virtual ~TutorialStepsBuilder() = default;

    TutorialInstance* Tutorial() const { return tutorial_; }
    void SetTutorial(TutorialInstance* tutorial) { tutorial_ = tutorial; }
    std::vector<std::unique_ptr<TutorialFlow>>& Steps() { return steps_; }

    virtual std::string StepName() const = 0;
    virtual void BuildSteps() = 0;

protected:
    // Appends a step completed by the action; none for an action type without a class.
    TutorialFlow* AddStep(std::unique_ptr<GameTaskActionAbstract> complete, std::string name = {},
                          std::unique_ptr<GameTaskActionAbstract> fallback = nullptr, int32_t fallbackStep = -1);

private:
    TutorialInstance* tutorial_ = nullptr;  // the owner, which outlives its definition
    std::vector<std::unique_ptr<TutorialFlow>> steps_;
};

}  // namespace Quillory
