#include "devtools/DebugLogWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

ConsoleLogType TypeOf(Engine::LogType t) {
    switch (t) {
        case Engine::LogType::Log: return ConsoleLogType::Log;
        case Engine::LogType::Warning: return ConsoleLogType::Warning;
        case Engine::LogType::Error:
        case Engine::LogType::Exception: return ConsoleLogType::Error;
    }
    return ConsoleLogType::None;
}

}  // namespace

void DebugLogWindow::OpenFullInfoWindow(const ConsoleLogEntry&) {}

void DebugLogWindow::Subscribe() {
    if (token_) return;
    token_ = world()->Log().lineWritten.Add([this](const Engine::LogEntry& e) {
        // The first line is the short text; the whole message stays in the full one.
        const auto nl = e.message.find('\n');
        entries_.push_back({TypeOf(e.type), e.message.substr(0, nl), e.message, {}});
        if (entries_.size() > kKeptEntries) entries_.pop_front();
    }).Detach();
}

void DebugLogWindow::OnDestroy() {
    if (!token_) return;
    if (auto* w = Engine::World::CurrentOrNull()) w->Log().lineWritten.Remove(token_);
    token_ = 0;
}

void DebugLogWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugLogWindow>("DebugLogWindow");
}

}  // namespace Quillory
