#pragma once

namespace Quillory {

// Something a step runs while it is current: a hint, a tip, a callback.
class TutorialStepActionAbstract {
public:
    virtual ~TutorialStepActionAbstract() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace Quillory
