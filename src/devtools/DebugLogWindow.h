#pragma once
#include <cstddef>
#include <deque>

#include "devtools/ConsoleLogEntry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The in-game log window: keeps the latest engine log lines as console entries.
class DebugLogWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr size_t kKeptEntries = 500;

    // Its body is empty: the full-info view is not part of this build.
    void OpenFullInfoWindow(const ConsoleLogEntry& entry);
    const std::deque<ConsoleLogEntry>& Entries() const { return entries_; }

    // Starts keeping the engine's log lines (once; the window may sit under an inactive object).
    void Subscribe();
    // One engine log line, its colour tags converted.
    void Capture(const Engine::LogEntry& entry);
    void OnDestroy() override;

private:
    std::deque<ConsoleLogEntry> entries_;
    Engine::Event<const Engine::LogEntry&>::Token token_ = 0;
    bool capturing_ = false;
};

}  // namespace Quillory
