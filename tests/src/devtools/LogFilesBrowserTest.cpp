/*
 * Opens the debug prefabs in a test world, clicks their buttons and reads what reaches the share
 * sheet, the clipboard and the log. A browser test first builds a Browser, which registers the
 * component types, points LogFiles at a temporary folder and fills it. Only then does it call Open
 * to instantiate the window, since the entries are read straight afterwards without stepping the
 * world. The last test does the same for the full log window, without a log folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "devtools/DebugToggleComponent.h"
#include "devtools/DebugWindow.h"
#include "devtools/DevtoolsModule.h"
#include "devtools/LogFiles.h"
#include "devtools/LogFilesBrowserInDevConsole.h"
#include "devtools/LogFileToggle.h"
#include "devtools/LogFullInfoWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/services/Clipboard.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToolkitComponents.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Quillory::LogFiles;
using Quillory::LogFilesBrowserInDevConsole;

// The shipped debug window, with its log files browser, over a log folder of the test's own.
struct Browser {
    Testing::TestWorld tw;
    Testing::TempDir dir{"quil-logbrowser"};
    // Built from dir, so it has to stay declared after it. The path alone creates nothing on disk.
    fs::path logs = dir.path() / "logs" / "websocket";
    // Null until Open has succeeded. Entries dereferences it without a check, so Open comes first.
    LogFilesBrowserInDevConsole* browser = nullptr;

    explicit Browser(int files) {
        // Both registrations precede Open, because the prefab's labels, buttons and devtools
        // components are of these types.
        Gui::RegisterToolkitComponents(tw.world().Registry());
        Quillory::DevtoolsModule::RegisterTypes(tw.world().Registry());
        LogFiles::SetDirPath(logs);
        // With zero files the folder stays missing, so a test can see that opening the browser
        // makes it.
        if (files > 0) fs::create_directories(logs);
        // Files written in one quick loop could share a timestamp and leave their order open, so
        // each gets an explicit one. For three files run-0 is 60 minutes old, run-1 is 59 and
        // run-2 is 58, which makes run-2 the newest.
        const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (int i = 0; i < files; ++i) {
            const fs::path p = logs / ("run-" + std::to_string(i) + ".log");
            std::ofstream(p) << i;
            fs::last_write_time(p, base + std::chrono::minutes(i));
        }
    }
    // A fatal assertion returns from this method only. The calling test goes on, with browser
    // still null if the window did not load.
    void Open() {
        auto t = Quillory::DebugWindow::LoadPrefab("Debug/DebugWindow");
        ASSERT_NE(t, nullptr);
        auto* go = tw.world().resources().Instantiate(*t);
        browser = go->GetComponentInChildren<LogFilesBrowserInDevConsole>(true);
        ASSERT_NE(browser, nullptr);
    }
    // Searches anew on each call, and the tests index the result as newest first.
    std::vector<Quillory::LogFileToggle*> Entries() const { return browser->gameObject()->GetComponentsInChildren<Quillory::LogFileToggle>(true); }
};

TEST(LogFilesBrowser, WithoutFilesShowsItsEmptyLabelAndMakesTheFolder) {
    Browser b(0);
    b.Open();
    EXPECT_TRUE(b.browser->_undetectLabel->activeSelf());
    EXPECT_TRUE(b.Entries().empty());
    // The constructor made no folder for zero files, so this one comes from the code under test.
    EXPECT_TRUE(fs::is_directory(b.logs));
    // Sharing everything from an empty folder is refused and logged, not thrown.
    b.browser->U_ShareAllLogFiles();
    EXPECT_TRUE(Services::ShareSheet::Shared().empty());
    EXPECT_TRUE(b.tw.HasLineContaining("nothing to share"));
}

TEST(LogFilesBrowser, ListsNewestFirstAndSharesTheClickedFileOnlyOnceOneIsClicked) {
    Browser b(3);
    b.Open();
    EXPECT_FALSE(b.browser->_undetectLabel->activeSelf());
    // The run's own file (empty, not written yet) is not in the folder yet.
    const std::vector<std::string> newestFirst{"run-2.log", "run-1.log", "run-0.log"};
    EXPECT_EQ(b.browser->FileNames(), newestFirst);
    const auto entries = b.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1]->label->text(), "run-1.log");

    auto* share = b.browser->_shareButton.Get();
    share->Click();  // disabled until an entry is clicked
    EXPECT_FALSE(share->isEnabled());
    EXPECT_TRUE(Services::ShareSheet::Shared().empty());
    // Entry 1 is neither the newest nor the oldest, so the share below has to follow the click and
    // not a default position.
    entries[1]->GetComponent<Gui::Button>()->Click();
    EXPECT_TRUE(share->isEnabled());
    EXPECT_EQ(b.browser->Selected(), "run-1.log");
    share->Click();
    // Exactly one request: the click on the disabled button was not kept and replayed later.
    ASSERT_EQ(Services::ShareSheet::Shared().size(), 1u);
    EXPECT_EQ(Services::ShareSheet::Shared()[0].files, std::vector<fs::path>{b.logs / "run-1.log"});

    // Sharing everything ignores the selection. run-1.log is still the selected one, yet the
    // second request carries all three files.
    b.browser->U_ShareAllLogFiles();
    ASSERT_EQ(Services::ShareSheet::Shared().size(), 2u);
    EXPECT_EQ(Services::ShareSheet::Shared()[1].files.size(), 3u);
}

TEST(LogFilesBrowser, ARefusedOrStaleShareIsLoggedAndChangesNothing) {
    Browser b(2);
    b.Open();
    // With two files entry 0 is run-1.log, the name that must still be selected at the end.
    b.Entries()[0]->GetComponent<Gui::Button>()->Click();
    Services::ShareSheet::SetFailure("no share target");
    b.browser->U_ShareLogFile();
    EXPECT_TRUE(b.tw.HasLineContaining("no share target"));
    // Reset so that the next refusal comes from the missing file and not from the share sheet.
    Services::ShareSheet::SetFailure("");
    // The selected file went away after the list was made.
    fs::remove(b.logs / b.browser->Selected());
    b.browser->U_ShareLogFile();
    EXPECT_TRUE(b.tw.HasLineContaining("no log file"));
    EXPECT_TRUE(Services::ShareSheet::Shared().empty());
    EXPECT_EQ(b.browser->Selected(), "run-1.log");
    EXPECT_TRUE(b.browser->_shareButton->isEnabled());
}

TEST(LogFullInfoWindow, TheShippedWindowSwitchesItsStackAndCopiesTextAndStackTrace) {
    Testing::TestWorld tw;
    Gui::RegisterToolkitComponents(tw.world().Registry());
    Quillory::DevtoolsModule::RegisterTypes(tw.world().Registry());
    auto t = Quillory::DebugWindow::LoadPrefab(Quillory::LogFullInfoWindow::kTemplatePath);
    ASSERT_NE(t, nullptr);
    auto* go = tw.world().resources().Instantiate(*t);
    auto* window = go->GetComponent<Quillory::LogFullInfoWindow>();
    ASSERT_NE(window, nullptr);
    // The short text and the full text differ on purpose of the last check: the clipboard must
    // hold the third value, an empty line and then the fourth.
    window->Setup({Quillory::ConsoleLogType::Error, "boom", "boom\nat line 2", "at Main()"});
    auto* toggle = window->toggleComponent.Get();
    ASSERT_NE(toggle, nullptr);
    // The toggle's fields come from the template through the shared button registration.
    ASSERT_NE(toggle->buttonHandler.Get(), nullptr);
    // A single click turns the option on, and the label and the check mark must both follow it.
    toggle->buttonHandler->Click();
    EXPECT_EQ(toggle->label->text(), "StackTrace ON");
    EXPECT_TRUE(toggle->checkObject->activeSelf());

    // The copy button is found by its object's name. If no object had that name, the count of
    // copies below would be 0 and the test would fail.
    for (auto* b : go->GetComponentsInChildren<Gui::Button>(true)) {
        if (b->gameObject()->name() == "Copy") b->Click();
    }
    EXPECT_EQ(Services::Clipboard::Copies(), 1);
    EXPECT_EQ(Services::Clipboard::Text(), "boom\nat line 2\n\nat Main()");
}

}  // namespace
