#pragma once
#include <vector>

#include "tutorial/TutorialId.h"
#include "tutorial/TutorialStepActionAbstract.h"

namespace Quillory {

// At its step's start, asks the tutorial system to complete each of its tutorials in order.
class CompleteTutorialsStepAction : public TutorialStepActionAbstract {
public:
    explicit CompleteTutorialsStepAction(std::vector<TutorialId> ids) : ids_(std::move(ids)) {}
    void Start() override;
    void Stop() override {}

private:
    std::vector<TutorialId> ids_;
};

}  // namespace Quillory
