// The lobby walk's developer-build steps: the log console with a colour-tagged line, the test-bot
// settings panel stored and clamped, the connection log files pruned, and the debug window's log
// files browser sharing this run's file.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "LobbyWalk.h"
#include "devtools/BotDevSettings.h"
#include "devtools/BotsSettingsUI.h"
#include "devtools/DebugLogWindow.h"
#include "devtools/DebugWindow.h"
#include "devtools/DebugWindowButton.h"
#include "devtools/DevLobbyTools.h"
#include "devtools/LogFileToggle.h"
#include "devtools/LogFilesBrowserInDevConsole.h"
#include "devtools/LogFiles.h"
#include "devtools/LogWindow.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"

namespace {

namespace fs = std::filesystem;
using Quillory::BotDevSettings;

// The same line before and after the console's conversion: the opening colour tag becomes [FF0000]
// and the closing one [-]. The console step logs the first and expects the second, so change both
// together.
constexpr const char* kTagged = "<color=red>lobby walk</color>";
constexpr const char* kConverted = "[FF0000]lobby walk[-]";
// Placeholders older than any run's file, more than the folder keeps.
constexpr int kOldFiles = 20;

// Counts bytes: a 60-byte line comes out as its first 48 bytes and three dots.
std::string Short(const std::string& s) { return s.size() > 48 ? s.substr(0, 48) + "..." : s; }

// The lobby's debug window button opens the window; its browser lists the log folder newest first,
// and this run's file, clicked, goes to the share sheet.
bool ShareLogFile(std::string& verdict) {
    auto* opener = Quillory::DevLobbyTools::DebugButton();
    auto* click = opener ? opener->gameObject()->GetComponent<Gui::Button>() : nullptr;
    if (!click) {
        verdict = "the developer lobby has no debug window button";
        return false;
    }
    click->Click();
    auto* window = opener->Window();
    auto* browser = window ? window->gameObject()->GetComponentInChildren<Quillory::LogFilesBrowserInDevConsole>(true) : nullptr;
    if (!browser) {
        verdict = "the debug window did not open with its log files browser";
        return false;
    }
    // The list entries are compared by bare file name, while the share sheet check further down
    // uses the full path.
    const std::string own = Quillory::LogFiles::Instance().FilePath().filename().string();
    const auto entries = browser->gameObject()->GetComponentsInChildren<Quillory::LogFileToggle>(true);
    if (entries.empty() || entries.front()->FileName() != own) {
        verdict = "the browser does not list this run's \"" + own + "\" first";
        return false;
    }
    entries.front()->GetComponent<Gui::Button>()->Click();
    // Counted before the share click, so that a share from an earlier step cannot satisfy the
    // check below.
    const size_t before = Services::ShareSheet::Shared().size();
    browser->_shareButton->Click();
    const auto& shared = Services::ShareSheet::Shared();
    // Exactly one new share, holding this run's file and nothing else; a share of two files fails
    // the comparison.
    if (shared.size() != before + 1 || shared.back().files != std::vector<fs::path>{Quillory::LogFiles::Instance().FilePath()}) {
        verdict = "this run's log file did not reach the share sheet";
        return false;
    }
    click->Click();  // the button hides the window again
    // The window pointer is used again after the click, so this relies on closing to hide the
    // window and not destroy it.
    if (window->gameObject()->activeSelf()) {
        verdict = "the debug window button did not close the window";
        return false;
    }
    verdict = "passed (" + std::to_string(entries.size()) + " files listed, newest \"" + own +
              "\", shared through the share sheet; the window closed again)";
    return true;
}

}  // namespace

// These names must match the branches of RunDevStep. Its last branch does not test the action, so
// another name passed there would run the devLogFiles step.
bool LobbyWalk::IsDevAction(const std::string& action) {
    return action == "devLogConsole" || action == "devBotsSettings" || action == "devLogFiles" ||
           action == "devLogFilesShare";
}

// Finishes within one call, which is why the StepState goes unused: no progress has to survive to
// a later frame. False comes with the reason in verdict.
bool LobbyWalk::RunDevStep(const Engine::Json& step, StepState&, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    if (action == "devLogConsole") {
        auto* window = Quillory::LogWindow::Get();
        if (!window || !Quillory::LogWindow::Enabled()) {
            verdict = "the developer lobby shows no log console";
            return false;
        }
        Engine::Debug::Log(kTagged);
        const auto& entries = window->Entries();
        // Looked at directly after the Log call, so the console has to take the line in during
        // that call, and nothing else may log in between.
        if (entries.empty() || entries.back().fullString != kConverted) {
            verdict = std::string("the console's last line is not ") + kConverted + " but \"" +
                      (entries.empty() ? std::string() : entries.back().fullString) + "\"";
            return false;
        }
        // The size test keeps size() - 2 from wrapping round when the logged line is the only
        // entry.
        const std::string before = entries.size() > 1 ? Short(entries[entries.size() - 2].shortString) : "";
        verdict = "passed (" + std::to_string(entries.size()) + " lines; last: \"" + before + "\", \"" + kConverted + "\")";
        return true;
    }
    if (action == "devBotsSettings") {
        auto* panel = Quillory::DevLobbyTools::BotsPanel();
        if (!panel) {
            verdict = "the developer lobby has no bot settings panel";
            return false;
        }
        panel->Show();
        // More steps than the enemy team has room for, so the count has to stop at its limit. The
        // success text below spells out 10 and 12 by hand and must follow any change here or to
        // kMaxEnemy.
        for (int i = 0; i < 12; ++i) panel->IncreaseBotsInEnemyTeam();
        for (int i = 0; i < 3; ++i) panel->DecreaseBotsInMyTeam();
        panel->ChangeEnableBotState("Toxic", nullptr);
        panel->Close();
        const std::string stored = Quillory::PrefsStorage::Instance().GetStringOrEmpty(BotDevSettings::kStoreKey);
        // What the next panel reads back.
        BotDevSettings::Apply(BotDevSettings::kDefaultAllied, BotDevSettings::kDefaultEnemy, BotDevSettings::InitialStates());
        // The defaults applied just above replace the counts left by the clicks, so clamped counts
        // shown after this load come from the store and not from memory.
        BotDevSettings::Load();
        panel->Show();
        const bool ok = panel->WorkingAllied() == 0 && panel->WorkingEnemy() == BotDevSettings::kMaxEnemy;
        panel->Close();
        if (!ok || stored.empty()) {
            verdict = "the panel did not store its clamped counts (stored: " + stored + ")";
            return false;
        }
        verdict = "passed (allied 0, enemy 10 after 12 steps up; " + std::to_string(BotDevSettings::EnabledCharacters().size()) +
                  " characters enabled; stored and read back)";
        return true;
    }
    if (action == "devLogFilesShare") return ShareLogFile(verdict);
    // devLogFiles
    auto& files = Quillory::LogFiles::Instance();
    const fs::path dir = Quillory::LogFiles::DirPath();
    if (dir.empty() || !fs::exists(files.FilePath())) {
        verdict = "this run's connection log was not written under the data folder";
        return false;
    }
    std::error_code ec;
    // A day back puts the placeholders behind this run's file by write time. They lie one second
    // apart, with i = 0 the oldest and i = 19 the newest.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (int i = 0; i < kOldFiles; ++i) {
        // Starting at 10 keeps the seconds at two digits, from 10 to 29, so the order by name
        // agrees with the order by time.
        const fs::path p = dir / ("01-01-2000 00.00." + std::to_string(10 + i) + ".log");
        // The temporary stream closes at the end of this statement, so its write cannot disturb
        // the time set on the next line.
        std::ofstream(p) << "old\n";
        fs::last_write_time(p, old + std::chrono::seconds(i), ec);
    }
    // A later run's start prunes the folder.
    std::tm later{};
    // tm_year counts from 1900, so this stores 200. The day is set because tm_mday starts at 1 and
    // the zeroed struct holds 0; month 0 is January.
    later.tm_year = 2100 - 1900;
    later.tm_mday = 1;
    Quillory::LogFiles next(dir, later);
    const auto names = next.FileNamesNewestFirst();
    // Kept means first in the list, not just present, so neither a placeholder nor a file of the
    // later run may come before it.
    const bool kept = !names.empty() && names.front() == files.FilePath().filename().string();
    // Twenty placeholders and this run's file make at least 21 before pruning. If kKeptFiles grows
    // past that, kOldFiles has to grow too, or the count cannot match.
    if (names.size() != Quillory::LogFiles::kKeptFiles || !kept) {
        verdict = std::to_string(names.size()) + " log files left, this run's " + (kept ? "kept" : "lost");
        return false;
    }
    verdict = "passed (this run's \"" + names.front() + "\" and " + std::to_string(kOldFiles) + " older ones: " +
              std::to_string(names.size()) + " kept in logs/websocket)";
    return true;
}
