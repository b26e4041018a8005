/*
 * Declares a reusable list row that holds its own copy of the entry it shows and one click
 * subscription for its whole life.
 */
#pragma once
#include <optional>

#include "devtools/ConsoleLogEntry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/DynamicWrapGridItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// One row of the debug console's log list.
class LogLabelEntryView : public UI::DynamicWrapGridItem<ConsoleLogEntry> {
public:
    Engine::Ref<Gui::Label> _logEntryLabel;
    Engine::Ref<Gui::Sprite> _logEntryType;
    Engine::Ref<Gui::Button> handler;

    static void Register(Engine::ComponentRegistry& registry);
    void UpdateContent(const ConsoleLogEntry& entry) override;
    void OnDestroy() override;

private:
    // Empty until the first UpdateContent; a click before that does nothing.
    std::optional<ConsoleLogEntry> shown_;
    // 0 until subscribed; OnDestroy needs it to remove the handler.
    Engine::Event<>::Token click_ = 0;
};

}  // namespace Quillory
