#pragma once
#include <functional>
#include <utility>

#include "tutorial/TutorialStepActionAbstract.h"

namespace Quillory {

// A step action of two optional callbacks: one at the step's start, one at its stop.
class TutorialStepActionHandler : public TutorialStepActionAbstract {
public:
    explicit TutorialStepActionHandler(std::function<void()> onStart, std::function<void()> onStop = {})
        : onStart_(std::move(onStart)), onStop_(std::move(onStop)) {}
    void Start() override {
        if (onStart_) onStart_();
    }
    void Stop() override {
        if (onStop_) onStop_();
    }

private:
    std::function<void()> onStart_;
    std::function<void()> onStop_;
};

}  // namespace Quillory
