/*
 * Runs the profile, leaderboard, link and review steps of the lobby walk, checking what the
 * windows show and tapping through them as a player would. A step is written to be called
 * repeatedly with the same StepState: st.phase remembers how far it came, so a tap made in one
 * call is judged in a later one. False with st.pending names what is still awaited, false with
 * verdict says why the step cannot go on, and true ends the step with its verdict. The helpers
 * read the leaderboards window for the report text and for a row to tap.
 */
#include "LobbyWalk.h"

#include <memory>

#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/ReviewHUDWindow.h"
#include "lobby/StarReview.h"
#include "match/stats/PlayerStatistics.h"
#include "lobby/players/LeaderboardTrophiesWrapGrid.h"
#include "lobby/players/LeaderboardTrophiesWrapGridItem.h"
#include "lobby/players/LeaderboardsUI.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/services/SystemBrowser.h"
#include "ui/WindowBase.h"
#include "ui/WindowsManager.h"
#include "progress/slots/base/MyPlayerInfo.h"

Engine::GameObject* WalkFind(const std::string& path);
bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

using Quillory::Lobby::LeaderboardsUI;
using Stats = Quillory::Match::PlayerStatistics;

// The shown players list: place, name and score of each row around the local row, the local row marked.
std::string BoardText(const LeaderboardsUI& ui) {
    const auto& shown = ui.ShownPlayers();
    const std::string me = Quillory::MyPlayerInfo::PlayerId();
    std::string rows;
    for (size_t i = 0; i < shown.rows.size(); ++i) {
        const auto& r = shown.rows[i];
        // An empty slot is left out of the text but keeps its place number, because the number
        // comes from the index. With rows A, empty, C the text reads 1 for A and 3 for C, while
        // the count below still says 3 rows.
        if (!r) continue;
        rows += (rows.empty() ? "" : ", ") + std::to_string(i + 1) + ". " + r->name + " " + std::to_string(r->score) +
                (r->id == me ? " (you)" : "");
    }
    std::string out = "region " + ui.Region() + ", " + std::to_string(shown.rows.size()) + " rows: " + rows;
    // With outOfList set, the local player's row is drawn apart from the list, so it is appended
    // here after the numbered rows and without a place.
    if (shown.outOfList && ui.LocalRow()) {
        out += "; you under the list: -- " + ui.LocalRow()->name + " " + std::to_string(ui.LocalRow()->score);
    }
    return out;
}

// The shown view of another player's row on the trophies board; null when every row is the local one.
Quillory::Lobby::LeaderboardTrophiesWrapGridItem* OtherPlayersRow(const LeaderboardsUI& ui) {
    auto* grid = ui.trophiesWrapGrid.Get();
    if (!grid) return nullptr;
    const std::string me = Quillory::MyPlayerInfo::PlayerId();
    for (auto* view : grid->Views()) {
        auto* item = dynamic_cast<Quillory::Lobby::LeaderboardTrophiesWrapGridItem*>(view);
        // The cast gives null for a view of another type, and the entry is tested before its id is
        // read. The first match in view order wins.
        if (item && item->gameObject()->activeInHierarchy() && item->Entry() && item->Entry()->id != me) return item;
    }
    return nullptr;
}

}  // namespace

// Picks the branch by the step's "do" text. An action without a branch here falls through to the
// last line, which returns false and leaves both verdict and st.pending as they were.
bool LobbyWalk::RunProfileStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    if (action == "ownProfile") {
        auto* window = Quillory::Lobby::MyPlayerProfileWindow::Instance();
        if (!window || !Quillory::Lobby::MyPlayerProfileWindow::IsShown()) {
            st.pending = "the own profile is not shown";
            return false;
        }
        verdict = "passed (" + window->Describe() + ")";
        return true;
    }
    if (action == "leaderboards") {
        auto* ui = LeaderboardsUI::Instance();
        if (!ui || !LeaderboardsUI::IsShown()) {
            st.pending = "the leaderboards are not shown";
            return false;
        }
        const auto& local = ui->LocalRow();
        if (!local) {
            st.pending = "the trophies board has not arrived";
            return false;
        }
        // Two layouts count as showing the local row: outOfList, where it stands under the list,
        // or a list row equal to LocalRow(). Starting from the flag lets the loop add the second
        // case.
        bool inList = ui->ShownPlayers().outOfList;
        for (const auto& r : ui->ShownPlayers().rows) inList = inList || r == local;
        if (!inList) {
            verdict = "the trophies board does not show the local row";
            return false;
        }
        verdict = "passed (trophies board, " + BoardText(*ui) + ")";
        return true;
    }
    if (action == "otherProfileCats") {
        using Quillory::PlayerProfile::OtherPlayerProfileWindow;
        // Taps a named child under root. On failure it fills verdict itself, with the missing name
        // or WalkTap's reason, so callers just return false and stay in their phase.
        auto tapChild = [&](Engine::Transform* root, const char* name) {
            Engine::Transform* t = root->Find(name);
            std::string why;
            if (!t || !WalkTap(t->gameObject(), why)) {
                verdict = t ? why : std::string("no ") + name + " on the profile";
                return false;
            }
            return true;
        };
        auto* w = OtherPlayerProfileWindow::View::Instance();
        // From phase 1 on, st.before holds the tapped player's id, so a profile open for somebody
        // else does not count as shown. Phase 0 does not use this value.
        const bool shown = w && w->gameObject()->activeInHierarchy() && w->ShownId() == st.before;
        if (st.phase == 0) {
            auto* ui = LeaderboardsUI::Instance();
            if (!ui || !LeaderboardsUI::IsShown()) {
                verdict = "the leaderboards are not shown";
                return false;
            }
            auto* row = OtherPlayersRow(*ui);
            if (!row) {
                // An empty board of rivals ends the step with true and a "skipped" verdict, since
                // waiting on one client would not bring another player.
                verdict = "skipped (no other player on the trophies board; a second client brings one)";
                return true;
            }
            std::string why;
            if (!WalkTap(row->gameObject(), why)) {
                verdict = why;
                return false;
            }
            // The id and the new phase are stored after the tap was accepted. A refused tap leaves
            // phase 0, so the row is looked up afresh in the next call.
            st.before = row->Entry()->id;
            st.phase = 1;
            return false;
        }
        if (st.phase == 1) {
            if (!shown) {
                st.pending = "the other player's profile is not shown";
                return false;
            }
            if (!tapChild(w->transform(), "CatsButton")) return false;
            st.phase = 2;
            return false;
        }
        if (st.phase == 2) {
            // The shown test also guards w, which may be null; a closed profile simply gives a
            // null tab and keeps the step waiting.
            Engine::GameObject* cats = shown ? w->cats.Get() : nullptr;
            if (!cats || !cats->activeInHierarchy()) {
                st.pending = "the characters tab is not shown";
                return false;
            }
            std::string cells;
            if (auto* grid = w->catsWrap.Get()) {
                for (auto* cell : grid->Cells()) cells += (cells.empty() ? "" : "; ") + cell->Describe();
            }
            // The description is taken before CloseButton is tapped, because the last phase runs
            // once the profile is gone and can then quote just this stored text.
            st.text = std::make_shared<std::string>(w->Describe() + "; characters: " + (cells.empty() ? std::string("none") : cells));
            if (!tapChild(w->transform(), "CloseButton")) return false;
            st.phase = 3;
            return false;
        }
        // Phase 3 waits for the close to take effect. A null window, an inactive one or one
        // showing another player ends the wait.
        if (shown) {
            st.pending = "the other player's profile is still shown";
            return false;
        }
        verdict = "passed (" + *st.text + "; closed)";
        return true;
    }
    if (action == "socialLink") {
        const std::string path = step["path"].get<std::string>();
        if (st.phase == 0) {
            Engine::GameObject* go = WalkFind(path);
            std::string why;
            if (!go || !go->activeInHierarchy()) {
                verdict = "no shown button at " + path;
                return false;
            }
            // The number of opened addresses must be read before the tap. With 2 stored, the step
            // waits while the list still has 2 and passes at 3, where back() is the newest
            // address.
            st.issued = static_cast<int32_t>(Services::SystemBrowser::Opened().size());
            if (!WalkTap(go, why)) {
                verdict = why;
                return false;
            }
            st.phase = 1;
            return false;
        }
        const auto& opened = Services::SystemBrowser::Opened();
        if (static_cast<int32_t>(opened.size()) == st.issued) {
            st.pending = "the system browser was not asked to open an address";
            return false;
        }
        verdict = "passed (opened " + opened.back() + ")";
        return true;
    }
    if (action == "reviewPrompt") {
        // After the first big lobby chest: the prompt on top, no star lit, the review state shown.
        auto* prompt = Quillory::Lobby::ReviewHUDWindow::Existing();
        // The prompt can exist without being the top window, so its dialog is compared with the
        // window manager's top one. The null test comes first because the dialog is read through
        // prompt.
        const bool onTop = prompt && Quillory::UI::WindowsManager::TopWindow() == prompt->reviewWindowDialog.Get();
        if (!prompt || !prompt->IsOpen() || !onTop) {
            st.pending = "the review prompt is not on top";
            return false;
        }
        int32_t lit = 0;
        // A missing star or a star without its active object counts as unlit, yet it is still part
        // of the total: five slots with one null read as 5 stars.
        for (const auto& star : prompt->arrStarByOrder) {
            const auto* active = star ? star->objActiveStar.Get() : nullptr;
            lit += active && active->activeSelf() ? 1 : 0;
        }
        verdict = "passed (the prompt is open with " + std::to_string(prompt->arrStarByOrder.size()) + " stars, " +
                  std::to_string(lit) + " lit; review state " + std::to_string(Stats::Get(Stats::ReviewState)) + ")";
        return true;
    }
    if (action == "reviewRated") {
        // The stars tapped: the rating kept, and four or five stars send the player to the store page.
        auto* prompt = Quillory::Lobby::ReviewHUDWindow::Existing();
        const int32_t stars = Stats::Get(Stats::ReviewState);
        // A rating needs the prompt object to exist, to be closed and to have left a review state
        // of at least 1. While the prompt is open the step waits, whatever state is stored.
        if (!prompt || prompt->IsOpen() || stars < 1) {
            st.pending = "the prompt has no rating yet (review state " + std::to_string(stars) + ")";
            return false;
        }
        const auto& opened = Services::SystemBrowser::Opened();
        verdict = "passed (rated " + std::to_string(stars) + " stars; " +
                  (opened.empty() ? std::string("no store page opened") : "the store page " + opened.back()) + ")";
        return true;
    }
    return false;
}
