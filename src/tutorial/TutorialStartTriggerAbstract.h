#pragma once
#include "platform/engine/Event.h"
#include "tutorial/TutorialId.h"

namespace Quillory {

// Starts the tutorials of its trigger type when its source event is raised.
class TutorialStartTriggerAbstract {
public:
    struct Statics {
        Engine::Event<TutorialStartTriggerAbstract*> Fired;
    };
    static Engine::Event<TutorialStartTriggerAbstract*>& Fired();

    virtual ~TutorialStartTriggerAbstract() = default;
    TutorialStartTriggerType TriggerType() const { return type_; }
    void SetTriggerType(TutorialStartTriggerType type) { type_ = type; }
    void Fire() { Fired().Raise(this); }

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

private:
    TutorialStartTriggerType type_ = TutorialStartTriggerType::None;
};

}  // namespace Quillory
