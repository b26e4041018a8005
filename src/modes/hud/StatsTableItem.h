#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

// One row of the score table: name, kills, deaths, gems and score; a tap runs its action.
class StatsTableItem : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> nameLabel, killsLabel, deathsLabel, gemsLabel, scoreLabel;
    bool isLocal = false;
    int32_t enemy = 0;  // 1 when the row's team differs from the local player's
    int32_t score = 0;
    std::function<void()> clickAction;

    void SetColor(float r, float g, float b, float a);
    void U_ProfileShowClick();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::Hud
