/*
 * Declares a bar whose parts and label format come from registered settings, with overridable
 * progress methods.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Table.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A progress bar with an optional value-and-capacity label and an object shown when full.
class ProgressBarContainer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::ProgressBar> progressBar;
    Engine::Ref<Gui::Label> progressLabel;
    Engine::Ref<Gui::Table> progressTable;
    Engine::Ref<Engine::GameObject> objectEnableOnCapacity;
    // Lasting state: the three-argument SetProgress overwrites it, and later two-argument calls
    // keep using it.
    bool showCapacity = true;
    // Decimals kept in the label's value; the bar uses the unrounded one.
    int32_t roundDigits = 0;
    bool useCapacityObject = true;

    // Ends in the virtual two-argument overload, so overriding that one affects both.
    virtual void SetProgress(float value, float capacity, bool withCapacity);
    virtual void SetProgress(float value, float capacity);
    void SetForegroundSprite(const std::string& name);

    void OnEnable() override;
};

}  // namespace Quillory::UI
