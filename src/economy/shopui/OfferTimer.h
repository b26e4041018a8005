#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "progress/items/ShopOfferRecord.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The time left of a timed offer record, once a second; hidden for a record without a duration.
class OfferTimer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> timeLabel;
    Engine::Ref<Gui::Table> table;

    void Show(const std::shared_ptr<ShopOfferRecord>& record);
    // One tick of the routine: the text for the server time now.
    void Tick();

    // A disabled owner's routines end; the count goes on when it is shown again.
    void OnEnable() override;

private:
    Engine::Routine Run();
    std::shared_ptr<ShopOfferRecord> record_;
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory
