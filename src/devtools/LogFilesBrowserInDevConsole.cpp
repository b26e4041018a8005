/*
 * Fills a scroll list with the log files found when the screen wakes and hands chosen files to the
 * share sheet. Awake calls Build, which makes one entry a file and wires its button to
 * OnScrollItemClicked; that stores the selected name and enables the share button. The share
 * methods turn names into paths only when called, through LogFiles::PathOf. Button clicks that
 * arrive by method name go through InvokeClick.
 */
#include "devtools/LogFilesBrowserInDevConsole.h"

#include <exception>
#include <stdexcept>

#include "devtools/LogFileToggle.h"
#include "devtools/LogFiles.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"

namespace Quillory {

void LogFilesBrowserInDevConsole::Register(Engine::ComponentRegistry& registry) {
    using B = LogFilesBrowserInDevConsole;
    registry.Register<B>("LogFilesBrowserInDevConsole")
        .Reference("_scrollView", &B::_scrollView)
        .Reference("_grid", &B::_grid)
        .Field("_scrollItemExample", &B::_scrollItemExample)
        .Reference("_shareButton", &B::_shareButton)
        .Reference("_undetectLabel", &B::_undetectLabel);
}

void LogFilesBrowserInDevConsole::Awake() {
    // Nothing is selected yet; the first click on an entry enables the button.
    if (auto* share = _shareButton.Get()) share->SetIsEnabled(false);
    Build();
}

void LogFilesBrowserInDevConsole::OnEnable() {
    // The list is built once; showing it again only scrolls back to its start.
    if (!built_) return;
    if (auto* scroll = _scrollView.Get()) scroll->ResetPosition();
}

void LogFilesBrowserInDevConsole::Build() {
    // Set before the early returns, so an empty folder or a missing template also counts as built,
    // and later files do not join the list.
    built_ = true;
    names_ = LogFiles::Instance().FileNamesNewestFirst();
    if (auto* none = _undetectLabel.Get()) none->SetActive(names_.empty());
    if (names_.empty()) return;
    if (auto* scroll = _scrollView.Get()) scroll->ResetPosition();
    auto& res = Engine::Resources::Current();
    auto item = res.LoadTemplate(_scrollItemExample);
    auto* grid = _grid.Get();
    if (!item || !grid) {
        Engine::Debug::LogError("[LogFilesBrowser] no entry template at " + _scrollItemExample + " or no list", this);
        return;
    }
    for (const auto& name : names_) {
        Engine::GameObject* go = res.Instantiate(*item, grid->transform());
        auto* entry = go ? go->GetComponent<LogFileToggle>() : nullptr;
        if (!entry) {
            Engine::Debug::LogError("[LogFilesBrowser] the entry template has no LogFileToggle: " + _scrollItemExample, this);
            // The object just made is not a usable entry, so it is destroyed before the build is
            // given up.
            if (go) world()->Destroy(go);
            return;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        entry->SetFileName(name);
        if (auto* button = go->GetComponent<Gui::Button>()) {
            // The handler holds a Ref, not a raw pointer, and OnScrollItemClicked ignores a null
            // entry.
            Engine::Ref<LogFileToggle> ref = entry;
            clicks_.push_back(button->onClick.Add([this, ref] { OnScrollItemClicked(ref.Get()); }));
        }
        go->SetActive(true);
    }
    grid->Reposition();
}

void LogFilesBrowserInDevConsole::OnScrollItemClicked(LogFileToggle* entry) {
    if (!entry) return;
    if (auto* share = _shareButton.Get()) share->SetIsEnabled(true);
    selected_ = entry->FileName();
}

void LogFilesBrowserInDevConsole::U_ShareLogFile() {
    try {
        // The file may have gone since the list was built; PathOf then gives no path, and the
        // throw below ends in the log without opening the share sheet.
        const auto path = LogFiles::Instance().PathOf(selected_);
        if (selected_.empty() || !path) throw std::runtime_error("no log file \"" + selected_ + "\" to share");
        Services::ShareRequest request;
        request.AddFile(*path);
        Services::ShareSheet::Show(request);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, this);
    }
}

void LogFilesBrowserInDevConsole::U_ShareAllLogFiles() {
    try {
        auto& files = LogFiles::Instance();
        Services::ShareRequest request;
        // Reads the folder again instead of using names_, so files written after the list was
        // built are shared too. PathOf drops a file that vanished in between.
        for (const auto& name : files.FileNames()) {
            if (const auto path = files.PathOf(name)) request.AddFile(*path);
        }
        Services::ShareSheet::Show(request);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, this);
    }
}

// True means the name was known, not that the action worked: a failed share still returns true,
// and so does OpenDirectory, which does nothing.
bool LogFilesBrowserInDevConsole::InvokeClick(std::string_view method) {
    if (method == "U_ShareLogFile") U_ShareLogFile();
    else if (method == "U_ShareAllLogFiles") U_ShareAllLogFiles();
    else if (method == "OpenDirectory") OpenDirectory();
    else return false;
    return true;
}

}  // namespace Quillory
