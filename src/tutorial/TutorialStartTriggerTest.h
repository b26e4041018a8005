#pragma once
#include "platform/engine/Event.h"
#include "tutorial/TutorialStartTriggerAbstract.h"

namespace Quillory {

// Fires when the test controller's request is raised.
class TutorialStartTriggerTest : public TutorialStartTriggerAbstract {
public:
    ~TutorialStartTriggerTest() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool subscribed_ = false;
    Engine::Event<>::Token token_ = 0;
};

}  // namespace Quillory
