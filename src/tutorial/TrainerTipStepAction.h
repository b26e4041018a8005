#pragma once
#include <string>
#include <utility>

#include "tutorial/TutorialStepActionAbstract.h"

namespace Quillory {

// Shows an already localised tip on the trainer-tip banner for as long as its step runs; does
// nothing where no banner can exist (outside a match).
class TrainerTipStepAction : public TutorialStepActionAbstract {
public:
    explicit TrainerTipStepAction(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }
    void Start() override;
    void Stop() override;

private:
    std::string text_;
};

}  // namespace Quillory
