/*
 * Declares a start trigger that pairs a flag with an event token; the token has a meaning only
 * while the flag is set.
 */
#pragma once
#include "platform/engine/Event.h"
#include "tutorial/TutorialStartTriggerAbstract.h"

namespace Quillory {

// Fires when the lobby has started.
class TutorialStartTriggerLobbyLoaded : public TutorialStartTriggerAbstract {
public:
    ~TutorialStartTriggerLobbyLoaded() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool subscribed_ = false;
    Engine::Event<>::Token token_ = 0;
};

}  // namespace Quillory
