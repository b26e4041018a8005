#pragma once
#include "devtools/ConsoleLogEntry.h"
#include "devtools/DebugToggleEntry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Label;
class Table;
}  // namespace Gui

namespace Quillory {

class DebugToggleComponent;

// The detail window of one log entry: its text (cut to 1000 characters) and its stack trace behind
// a toggle.
class LogFullInfoWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplatePath = "Debug/FullInfoWindow";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> logInfo;
    Engine::Ref<Gui::Label> stackTrace;
    Engine::Ref<Gui::Table> table;
    Engine::Ref<DebugToggleComponent> toggleComponent;

    void Setup(const ConsoleLogEntry& entry);
    void SetVisibleStack();
    // The full text, an empty line and the stack trace, on the clipboard.
    void SaveToBuffer();
    void Close();
    bool StackVisible() const { return stackVisible_; }
    bool InvokeClick(std::string_view method) override;

private:
    void Reposition();
    ConsoleLogEntry shown_;
    bool stackVisible_ = false;
    DebugToggleEntry toggleEntry_;
};

}  // namespace Quillory
