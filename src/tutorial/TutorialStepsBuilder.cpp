/*
 * Appends steps to a tutorial's definition, which takes over the actions and keeps the steps in
 * call order.
 */
#include "tutorial/TutorialStepsBuilder.h"

#include "platform/engine/Debug.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialInstance.h"

namespace Quillory {

TutorialFlow* TutorialStepsBuilder::AddStep(std::unique_ptr<GameTaskActionAbstract> complete, std::string name,
                                            std::unique_ptr<GameTaskActionAbstract> fallback, int32_t fallbackStep) {
    // Callers must test the result for null before adding to the step.
    if (!complete) {
        Engine::Debug::LogError("[TutorialSystem] a step of " + StepName() + " has no completion action; left out");
        return nullptr;
    }
    steps_.push_back(std::make_unique<TutorialFlow>(tutorial_, std::move(complete), std::move(name), std::move(fallback),
                                                    fallbackStep));
    // The pointer outlasts growth of steps_, since only the unique_ptrs move.
    return steps_.back().get();
}

}  // namespace Quillory
