/*
 * Declares the behaviour that routes mark events to widget handlers by mark name.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/widgets/EffectMarkUIEvents.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {
class WidgetLayout;
}

namespace CombatConstructionSystem {

class IAboveHeadContainer;
class IDamageable;
class IDamageDealer;

// Shows the effect marks on an above-head container's owner through its mark widgets.
class CombatAboveHeadEffectMarksV2ExcecutionController : public Engine::Behaviour {
public:
    Engine::RefTo<IAboveHeadContainer> aboveHeadUiContainer;
    // Asks for the widget layout to be collected and repositioned after each accepted mark event;
    // without a widgetLayout it has no effect.
    bool needUpdateTableAfterEvent = false;
    Engine::Ref<Quillory::UI::WidgetLayout> widgetLayout;
    // Several entries may share a mark type; each one with a handler is then notified, in list
    // order.
    std::vector<EffectMarkUIEvents> effectMarkEvents;

    void UpdateWidgets(IDamageable* damageable, IDamageDealer* dealer, const std::string& markName, bool removed);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
