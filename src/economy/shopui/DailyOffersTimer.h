#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The time left until the daily offers are made again, while the shop screen is active.
class DailyOffersTimer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> timerLabel;
    Engine::Ref<Gui::Table> table;

    // The label's text for the server time now; false when nothing can be shown yet.
    bool Tick();

    void OnEnable() override;

private:
    Engine::Routine Run();
};

}  // namespace Quillory
