#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "devtools/ConsoleLogEntry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Gui {
class Widget;
}
namespace Quillory::UI {
class OnOffButton;
}

namespace Quillory {

class LogFullInfoWindow;
class LogWrapGrid;

// The in-game log console's panel: keeps the latest engine log lines as console entries, with a
// stored size, visibility and type filters.
class DebugLogWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr size_t kKeptEntries = 500;
    static constexpr int32_t kMaxSize = 3;
    static constexpr float kSizeStep = 0.15f;
    static constexpr const char* kSizeKey = "DevConsole_size";
    static constexpr const char* kFindRequestKey = "DevConsole_findRequest";
    static constexpr const char* kLogsKey = "DevConsole_logsRegularEnabled";
    static constexpr const char* kWarningsKey = "DevConsole_logsWarningEnabled";
    static constexpr const char* kErrorsKey = "DevConsole_logsErrorEnabled";
    static constexpr const char* kVisibleKey = "DevConsole_ConsoleVisible";

    Engine::Ref<Gui::Widget> panel;
    std::vector<Engine::Ref<Engine::GameObject>> buttonsForSetActiveVisible;
    Engine::Ref<LogWrapGrid> _openWarLogGrid;
    Engine::Ref<UI::OnOffButton> _logsButton;
    Engine::Ref<UI::OnOffButton> _warnsButton;
    Engine::Ref<UI::OnOffButton> _errorsButton;
    Engine::Ref<LogFullInfoWindow> fullInfoWindow;

    // Its body is empty, as the console's list: nothing opens the full-info window from a row.
    void OpenFullInfoWindow(const ConsoleLogEntry& entry);
    const std::deque<ConsoleLogEntry>& Entries() const { return entries_; }

    // Starts keeping the engine's log lines (once; the window may sit under an inactive object).
    void Subscribe();
    void Unsubscribe();
    // One engine log line, its colour tags converted.
    void Capture(const Engine::LogEntry& entry);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetVisibility();
    void ExpandPanel();
    void CollapsePanel();
    void SetSize();
    void ShowLogs();
    void ShowWarnings();
    void ShowErrors();
    // No-ops: the console has no list filtering or search of its own.
    void Clear() {}
    void FilterList() {}
    void FindFilter() {}
    void Find() {}

    int32_t Size() const;
    bool Visible() const;
    // The entry types shown; starts at None whatever the stored flags say.
    int32_t TypeMask() const { return typeMask_; }
    // Whether an entry of that type passes the type mask.
    bool Shows(ConsoleLogType type) const;
    int32_t PanelBottomOffset() const;

private:
    void ApplySize();
    void Flip(const char* key, UI::OnOffButton* button, ConsoleLogType bit);
    std::deque<ConsoleLogEntry> entries_;
    Engine::Event<const Engine::LogEntry&>::Token token_ = 0;
    bool capturing_ = false;
    int32_t typeMask_ = 0;
    int32_t baseOffset_ = 0;
    int32_t rootHeight_ = 768;
};

}  // namespace Quillory
