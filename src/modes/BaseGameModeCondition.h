#pragma once
#include "modes/ScoreType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Modes {

// A condition a mode can compose: it reports when it becomes met or unmet.
class BaseGameModeCondition : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool IsMet = false;
    Engine::Event<> Met;
    Engine::Event<> Unmet;
    Engine::Event<const ScoreContainer&> ScoreReported;

    virtual void SetMet() {
        IsMet = true;
        Met.Raise();
    }
    virtual void SetUnmet() {
        IsMet = false;
        Unmet.Raise();
    }
    virtual void ReportScore(const ScoreContainer& container) { ScoreReported.Raise(container); }
    virtual void Activate() { IsMet = false; }
    virtual void Deactivate() {}
};

}  // namespace Quillory::Modes
