#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Points at the shop's daily gift.
class TakeShopGiftTutorial : public TutorialStepsBuilder {
public:
    std::string StepName() const override { return "TakeShopGift"; }
    void BuildSteps() override;
};

}  // namespace Quillory
