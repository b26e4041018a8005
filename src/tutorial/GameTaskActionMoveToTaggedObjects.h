#pragma once
#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Counts once per frame for each object under the tag StrParam whose content object is within FloatParam of the local player; frames without a local player are skipped.
class GameTaskActionMoveToTaggedObjects : public GameTaskActionAbstract {
public:
    ~GameTaskActionMoveToTaggedObjects() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // One frame's check: the objects in range counted.
    void CheckOnce();

private:
    Engine::Routine Watch();
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory
