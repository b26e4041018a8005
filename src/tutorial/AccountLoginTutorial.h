#pragma once
#include <cstdint>
#include <string>

#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// Offers the platform sign-in once; done at once for a player already signed in.
class AccountLoginTutorial : public TutorialStepsBuilder {
public:
    static constexpr const char* kScreen = "UI/TutorialAuthenticateUI";
    std::string StepName() const override { return "AccountLogin"; }
    void BuildSteps() override;
};

}  // namespace Quillory
