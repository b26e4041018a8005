#pragma once
#include "platform/engine/Event.h"
#include "tutorial/TutorialStartTriggerAbstract.h"

namespace Quillory {

// Fires when the scene loader is about to load the lobby.
class TutorialStartTriggerTryLoadLobby : public TutorialStartTriggerAbstract {
public:
    ~TutorialStartTriggerTryLoadLobby() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool subscribed_ = false;
    Engine::Event<>::Token token_ = 0;
};

}  // namespace Quillory
