// The lobby walk's developer-build steps: the log console with a colour-tagged line, the test-bot
// settings panel stored and clamped, and the connection log files pruned.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "LobbyWalk.h"
#include "devtools/BotDevSettings.h"
#include "devtools/BotsSettingsUI.h"
#include "devtools/DebugLogWindow.h"
#include "devtools/DevLobbyTools.h"
#include "devtools/LogFiles.h"
#include "devtools/LogWindow.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"

namespace {

namespace fs = std::filesystem;
using Quillory::BotDevSettings;

constexpr const char* kTagged = "<color=red>lobby walk</color>";
constexpr const char* kConverted = "[FF0000]lobby walk[-]";
// Placeholders older than any run's file, more than the folder keeps.
constexpr int kOldFiles = 20;

std::string Short(const std::string& s) { return s.size() > 48 ? s.substr(0, 48) + "..." : s; }

}  // namespace

bool LobbyWalk::IsDevAction(const std::string& action) {
    return action == "devLogConsole" || action == "devBotsSettings" || action == "devLogFiles";
}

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
        if (entries.empty() || entries.back().fullString != kConverted) {
            verdict = std::string("the console's last line is not ") + kConverted + " but \"" +
                      (entries.empty() ? std::string() : entries.back().fullString) + "\"";
            return false;
        }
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
        for (int i = 0; i < 12; ++i) panel->IncreaseBotsInEnemyTeam();
        for (int i = 0; i < 3; ++i) panel->DecreaseBotsInMyTeam();
        panel->ChangeEnableBotState("Toxic", nullptr);
        panel->Close();
        const std::string stored = Quillory::PrefsStorage::Instance().GetStringOrEmpty(BotDevSettings::kStoreKey);
        // What the next panel reads back.
        BotDevSettings::Apply(BotDevSettings::kDefaultAllied, BotDevSettings::kDefaultEnemy, BotDevSettings::InitialStates());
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
    // devLogFiles
    auto& files = Quillory::LogFiles::Instance();
    const fs::path dir = Quillory::LogFiles::DirPath();
    if (dir.empty() || !fs::exists(files.FilePath())) {
        verdict = "this run's connection log was not written under the data folder";
        return false;
    }
    std::error_code ec;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (int i = 0; i < kOldFiles; ++i) {
        const fs::path p = dir / ("01-01-2000 00.00." + std::to_string(10 + i) + ".log");
        std::ofstream(p) << "old\n";
        fs::last_write_time(p, old + std::chrono::seconds(i), ec);
    }
    // A later run's start prunes the folder.
    std::tm later{};
    later.tm_year = 2100 - 1900;
    later.tm_mday = 1;
    Quillory::LogFiles next(dir, later);
    const auto names = next.FileNamesNewestFirst();
    const bool kept = !names.empty() && names.front() == files.FilePath().filename().string();
    if (names.size() != Quillory::LogFiles::kKeptFiles || !kept) {
        verdict = std::to_string(names.size()) + " log files left, this run's " + (kept ? "kept" : "lost");
        return false;
    }
    verdict = "passed (this run's \"" + names.front() + "\" and " + std::to_string(kOldFiles) + " older ones: " +
              std::to_string(names.size()) + " kept in logs/websocket)";
    return true;
}
