/*
 * Declares the step action that shows a hint between Start and Stop, and the state it needs to
 * take back what it set up.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "tutorial/TutorialStepActionAbstract.h"

namespace Quillory {

class BaseHint;
class CompoundTagBehaviour;

// A step's hint: exists while the tagged element is active, its window is open and the optional
// condition holds.
class ShowHintStepAction : public TutorialStepActionAbstract {
public:
    ShowHintStepAction(std::string templateName, std::string targetTag, std::string windowTag,
                       std::optional<std::string> textKey, std::function<bool()> condition = {});
    ~ShowHintStepAction() override;

    void Start() override;
    void Stop() override;
    BaseHint* ShownHint() const { return shownHint_.Get(); }

private:
    void Refresh();
    void RemoveHint();
    Engine::Routine ConditionRoutine();

    std::string templateName_;
    std::string targetTag_;
    std::string windowTag_;
    std::optional<std::string> textKey_;
    // Empty means no condition; then no routine runs either.
    std::function<bool()> condition_;
    Engine::Ref<BaseHint> shownHint_;
    // The result of the last poll, not of the last Refresh, which calls the condition itself.
    bool lastCondition_ = false;
    // Lets Stop be called twice, and Start be called again without double registration.
    bool started_ = false;
    Engine::RoutineHandle conditionRoutine_;
};

}  // namespace Quillory
