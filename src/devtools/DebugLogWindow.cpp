/*
 * Turns engine log lines into a bounded list of console entries and keeps the panel's size,
 * visibility and filter flags in PlayerPrefs. Lines arrive through Capture from Subscribe until
 * Unsubscribe or OnDestroy. Size and visibility are read from the preferences on each use, while
 * the type mask lives in memory and changes only through Flip. Awake has to run before the first
 * resize, as it records the bottom offset and root height that ApplySize computes from.
 */
#include "devtools/DebugLogWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/settings/Defs.h"
#include "devtools/LogColourTags.h"
#include "devtools/LogFullInfoWindow.h"
#include "devtools/LogWrapGrid.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "ui/RefList.h"
#include "ui/widgets/OnOffButton.h"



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

namespace {
bool StoredFlag(const char* key, bool fallback) { return Engine::PlayerPrefs::Current().GetInt(key, fallback ? 1 : 0) != 0; }
}  // namespace

void DebugLogWindow::Awake() {
    // Taken before ApplySize overwrites the anchor; reading it later would count the size steps
    // twice.
    if (auto* p = panel.Get()) baseOffset_ = std::abs(p->bottomAnchor.absolute);
    if (auto* root = Gui::UIRoot::Find(transform())) rootHeight_ = root->activeHeight();
}

int32_t DebugLogWindow::Size() const {
    // A corrupt stored size is read inside its range.
    return std::clamp(Engine::PlayerPrefs::Current().GetInt(kSizeKey, 1), 0, kMaxSize);
}

bool DebugLogWindow::Visible() const { return StoredFlag(kVisibleKey, false); }

bool DebugLogWindow::Shows(ConsoleLogType type) const {
    const auto bit = static_cast<int32_t>(type);
    // Each bit of the type must be set in the mask, so a type with no bits passes.
    return (typeMask_ & bit) == bit;
}

int32_t DebugLogWindow::PanelBottomOffset() const {
    const auto* p = panel.Get();
    return p ? p->bottomAnchor.absolute : 0;
}

// Inverts the stored flag, which counts as hidden until first written, and brings the panel and
// its buttons to the new state.
void DebugLogWindow::SetVisibility() {
    const bool visible = !Visible();
    Engine::PlayerPrefs::Current().SetInt(kVisibleKey, visible ? 1 : 0);
    if (auto* p = panel.Get()) p->gameObject()->SetActive(visible);
    for (auto& b : buttonsForSetActiveVisible)
        if (auto* go = b.Get()) go->SetActive(visible);
    if (visible) ApplySize();
}

void DebugLogWindow::SetSize() { ApplySize(); }

void DebugLogWindow::ApplySize() {
    auto* p = panel.Get();
    if (!p) return;
    const auto step = static_cast<int32_t>(std::lround(kSizeStep * static_cast<float>(rootHeight_)));
    // Measured from the base offset, so repeated calls don't add up: base 100, root height 768 and
    // size 2 give a step of 115 and an offset of -330.
    p->bottomAnchor.absolute = -(baseOffset_ + step * Size());
    p->ResetAndUpdateAnchors();
}

void DebugLogWindow::ExpandPanel() {
    if (Size() + 1 > kMaxSize) return;
    Engine::PlayerPrefs::Current().SetInt(kSizeKey, Size() + 1);
    ApplySize();
}

void DebugLogWindow::CollapsePanel() {
    // Size() is already clamped, so a stored 9 counts as 3 and the next collapse stores 2.
    if (Size() - 1 < 0) return;
    Engine::PlayerPrefs::Current().SetInt(kSizeKey, Size() - 1);
    ApplySize();
}

// A flag not yet stored counts as on, so its first flip stores 0 and clears the bit. The
// preference, the button and the mask change together.
void DebugLogWindow::Flip(const char* key, UI::OnOffButton* button, ConsoleLogType bit) {
    const bool on = !StoredFlag(key, true);
    Engine::PlayerPrefs::Current().SetInt(key, on ? 1 : 0);
    if (button) button->SetValue(on);
    if (on) {
        typeMask_ |= static_cast<int32_t>(bit);
    } else {
        typeMask_ &= ~static_cast<int32_t>(bit);
    }
}

void DebugLogWindow::ShowLogs() { Flip(kLogsKey, _logsButton.Get(), ConsoleLogType::Log); }
void DebugLogWindow::ShowWarnings() { Flip(kWarningsKey, _warnsButton.Get(), ConsoleLogType::Warning); }
void DebugLogWindow::ShowErrors() { Flip(kErrorsKey, _errorsButton.Get(), ConsoleLogType::Error); }

void DebugLogWindow::OnDisable() {
    // The full-information window goes with the panel.
    if (auto* w = fullInfoWindow.Get()) {
        if (auto* world = Engine::World::CurrentOrNull()) world->Destroy(w->gameObject());
        fullInfoWindow = nullptr;
    }
}

void DebugLogWindow::Subscribe() {
    if (token_) return;
    // The handler holds a raw pointer to this window, so the token is kept for Unsubscribe to take
    // it out before the window is destroyed.
    token_ = world()->Log().lineWritten.Add([this](const Engine::LogEntry& e) { Capture(e); }).Detach();
}

void DebugLogWindow::Capture(const Engine::LogEntry& e) {
    // The parse error below is itself logged: it must not come back through here.
    if (capturing_) return;
    capturing_ = true;
    std::string error;
    const std::string text = LogColourTags::Convert(e.message, &error);
    // The first line is the short text; the whole message stays in the full one.
    const auto nl = text.find('\n');
    // Without a newline nl is npos and substr returns the whole text.
    entries_.push_back({TypeOf(e.type), text.substr(0, nl), text, {}});
    // At the 501st entry the oldest goes.
    if (entries_.size() > kKeptEntries) entries_.pop_front();
    if (!error.empty() && Core::Defs::IsVerboseLogging) Engine::Debug::LogError("Error in color parse: " + error);
    capturing_ = false;
}

void DebugLogWindow::OnDestroy() { Unsubscribe(); }

void DebugLogWindow::Unsubscribe() {
    if (!token_) return;
    if (auto* w = Engine::World::CurrentOrNull()) w->Log().lineWritten.Remove(token_);
    // Cleared even when the world is gone, so a later Subscribe starts anew.
    token_ = 0;
}

void DebugLogWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugLogWindow>("DebugLogWindow")
        .Reference("panel", &DebugLogWindow::panel)
        .Setter("buttonsForSetActiveVisible", UI::RefList(&DebugLogWindow::buttonsForSetActiveVisible))
        .Reference("_openWarLogGrid", &DebugLogWindow::_openWarLogGrid)
        .Reference("_logsButton", &DebugLogWindow::_logsButton)
        .Reference("_warnsButton", &DebugLogWindow::_warnsButton)
        .Reference("_errorsButton", &DebugLogWindow::_errorsButton)
        .Reference("fullInfoWindow", &DebugLogWindow::fullInfoWindow);
}

}  // namespace Quillory
