#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The small lobby chest's information window: the tokens still earnable, their limit and when
// more are restored; redrawn every frame while shown.
class LobbySmallChestInfoWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> tokensAmountLabel;
    Engine::Ref<Gui::ProgressBar> tokensProgressBar;
    Engine::Ref<Gui::Label> tokensProgressLabel;
    Engine::Ref<Gui::Label> tokensRestoringCountLabel;
    Engine::Ref<Gui::Label> tokensRestoringTimeLabel;

    void Redraw();
    // Seconds until the next restore: the whole period at the limit or before any restore.
    static int64_t SecondsToShow(int32_t count, int32_t limit, int64_t lastRestoring, int32_t period, int64_t now);
    void CloseClick();
    bool InvokeClick(std::string_view method) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Redrawing();
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory
