/*
 * Holds the state of one clickable zone: its occupants, its two numbers, the label and cat icons,
 * and a text colour for each of the three ownership cases. Clicks arrive by method name through
 * InvokeClick.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "modes/hud/SpawnSideSelector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Widget.h"

namespace Engine {
// A forward declaration is enough here, since the header only takes the registry by reference.
class ComponentRegistry;
}

namespace Quillory::Hud {

// One selectable spawn zone of the choice screen: who holds it, tinted free, ours or theirs.
class SpawnZoneButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    SpecificSpawnSelector::CharactersOnSpawn charactersNames;
    int32_t spawnPointOnMapNumber = 0;
    int32_t zoneIndex = 0;
    Engine::Ref<Gui::Widget> buttonFont;
    Engine::Ref<Gui::UITexture> firstCatIcon;
    Engine::Ref<Gui::UITexture> secondCatIcon;
    Gui::Color freeFontColor = Gui::Color::White();
    // Colour components run from 0 to 1, so this is mostly green and the next one mostly red.
    Gui::Color notFreeMyFontColor{0.2f, 0.8f, 0.2f, 1.0f};
    Gui::Color notFreeEnemyFontColor{0.9f, 0.2f, 0.2f, 1.0f};

    // Reads the occupants record itself, so there is no second flag to keep in step.
    bool IsFree() const { return charactersNames.isFree; }
    void SetOccupants(const std::string& first, const std::string& second);
    void OnClick();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::Hud
