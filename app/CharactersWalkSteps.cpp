/*
 * Drives the characters slide and the character card through a scripted upgrade: bring a character
 * into focus, open its card, grant what one level lacks, buy the level, check the server's log and
 * select the character. Each action is polled, and st.phase separates the call that taps from the
 * later calls that look for the effect. An unfinished or failed action returns false, with
 * st.pending saying what is awaited or verdict saying what failed. The card actions build on one
 * another, since granting, upgrading and selecting all need the card already open with a character
 * in it.
 */
#include "LobbyWalk.h"

#include <algorithm>
#include <cstring>

#include "lobby/LobbyCatStatsView.h"
#include "lobby/LobbyController.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatUpgradeWindow.h"
#include "lobby/characters/CatsGalleryUI.h"
#include "lobby/characters/CharactersSlideDotController.h"
#include "net/versions/VersionListCheck.h"
#include "platform/engine/GameObject.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "platform/engine/JsonText.h"

// The walk's own lookups and taps (LobbyWalk.cpp).
Engine::GameObject* WalkFind(const std::string& path);
bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

using namespace Quillory::Lobby;
constexpr int32_t kCoins = 1001;
constexpr int32_t kCards = 2004;
constexpr const char* kInfoButton = "GallerySlide/Content/Gallery/Panel/InfoButton";
constexpr const char* kUpgradeButton = "LobbyUI/CatUpgradeWindow/UpgradeButton";
constexpr const char* kSelectButton = "LobbyUI/CatUpgradeWindow/SelectButton";

// The one-unit params serve only as the lookup key. Calls here ask for coins with the owner left
// at 0; card counts come from the CatItem instead.
int32_t Owned(int32_t id, int32_t owner = 0) {
    auto p = Quillory::ItemParams::Create(id, 1);
    p->SetOwner(owner);
    return Quillory::InventoryManager::Instance().GetCount(*p);
}

// Null when the lobby, its window object or the component is missing. A closed card still yields a
// window, so callers that work on the card also check IsOpen() and Cat().
CatUpgradeWindow* Window() {
    auto* lobby = LobbyController::Instance();
    Engine::GameObject* go = lobby ? lobby->catUpgradeWindow.Get() : nullptr;
    return go ? go->GetComponent<CatUpgradeWindow>() : nullptr;
}

// The owned character the walk upgrades: the one with the most cards toward its next level.
std::shared_ptr<Quillory::CatItem> Candidate(const CatsGalleryUI& gallery) {
    std::shared_ptr<Quillory::CatItem> best;
    for (const auto& cat : gallery.List()) {
        if (!cat->IsOwned() || cat->IsMaxLevel()) continue;
        // Compares cards held minus cards needed, not the plain number of cards: 5 of 20 gives -15
        // and beats 30 of 50 at -20. On a tie the earlier one in the list stays, and the result is
        // null when no character is both owned and below the top level.
        if (!best || cat->Cards() - cat->CardsToUpgrade() > best->Cards() - best->CardsToUpgrade()) best = cat;
    }
    return best;
}

// On failure the verdict is already filled in, so callers just return false. On success it stays
// untouched, and the caller moves to its next phase.
bool Tapped(const char* path, std::string& verdict) {
    Engine::GameObject* go = WalkFind(path);
    std::string why;
    if (!go || !go->activeInHierarchy()) {
        verdict = std::string("no active button at ") + path;
        return false;
    }
    // The reason for a refused tap comes back in why and becomes the verdict.
    if (!WalkTap(go, why)) {
        verdict = why;
        return false;
    }
    return true;
}

}  // namespace

bool LobbyWalk::RunCharactersStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    CatsGalleryUI* gallery = CatsGalleryUI::Current();
    auto* lobby = LobbyController::Instance();
    if (!gallery || !lobby) {
        verdict = "skipped (the lobby has no characters slide)";
        return true;
    }
    CatGalleryView* panel = gallery->catView.Get();
    if (action == "gallery") {
        // The emptiness test must come before front(). Having a cell for the first character is
        // the sign that the slide has built its cells.
        if (lobby->CurrentSlideType() != Quillory::UI::SlideType::Gallery || gallery->List().empty() ||
            !gallery->CellOf(gallery->List().front()->Id())) {
            st.pending = "the characters slide shows no cells";
            return false;
        }
        std::string dots = "none";
        // The dot is only reported: without one the step still passes, with "none" in the verdict.
        if (auto* dot = lobby->gameObject()->GetComponentInChildren<CharactersSlideDotController>(true)) {
            dots = std::to_string(dot->Upgradable()) + " upgradable, " + std::to_string(dot->NewCats()) + " new";
        }
        verdict = "passed (" + gallery->Describe() + "; dot: " + dots + ")";
        return true;
    }
    if (action == "tapCat") {
        // Phases: 0 picks the character, 1 waits for the focus to leave it, 2 taps its cell, 3
        // waits for the focus to arrive.
        if (st.phase == 0) {
            st.done = std::make_shared<bool>(false);
            auto cat = Candidate(*gallery);
            if (!cat) {
                verdict = "no owned character below the top level";
                return false;
            }
            // The name is what later calls use to find the character again, so the choice made
            // here holds even if card counts change in between.
            st.before = cat->Name();
            if (gallery->CurrentCat() && gallery->CurrentCat()->Id() == cat->Id()) {
                // Already in focus: another cell first, so the tap brings this one in.
                std::string why = "no other cell";
                bool tapped = false;
                // Takes the first other cell that accepts a tap. If none does, why holds the last
                // refusal, or "no other cell" when no other character had a cell to try.
                for (const auto& other : gallery->List()) {
                    if (other->Id() == cat->Id()) continue;
                    auto* cell = gallery->CellOf(other->Id());
                    if (cell && WalkTap(cell->gameObject(), why)) {
                        tapped = true;
                        break;
                    }
                }
                if (!tapped) {
                    verdict = why;
                    return false;
                }
                st.phase = 1;
                return false;
            }
            // The character is not in focus yet, so its cell is tapped further down in this same
            // call.
            st.phase = 2;
        }
        if (st.phase == 1) {
            st.pending = "another cell's tap did not move the focus";
            // Having no character in focus also counts as having left this one.
            if (gallery->CurrentCat() && gallery->CurrentCat()->Name() == st.before) return false;
            st.phase = 2;
            return false;
        }
        if (st.phase == 2) {
            const auto& list = gallery->List();
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c->Name() == st.before; });
            // A name no longer in the list and a character without a cell both end as a null cell,
            // which the check below reports.
            auto* cell = it == list.end() ? nullptr : gallery->CellOf((*it)->Id());
            std::string why;
            if (!cell || !WalkTap(cell->gameObject(), why)) {
                verdict = cell ? why : "no cell shows " + st.before;
                return false;
            }
            st.phase = 3;
            return false;
        }
        // Reached only in phase 3, after the tap; the step waits here until the focus shows the
        // remembered character.
        if (!gallery->CurrentCat() || gallery->CurrentCat()->Name() != st.before) {
            st.pending = st.before + " is not in focus";
            return false;
        }
        verdict = "passed (" + st.before + " in focus; panel: " + (panel ? panel->Describe() : std::string("none")) + ")";
        return true;
    }
    if (action == "openCatCard") {
        CatUpgradeWindow* window = Window();
        if (st.phase == 0) {
            if (!window) {
                verdict = "the lobby has no character card";
                return false;
            }
            // Only taps in this call; whether the card opened is checked from the next call on.
            if (!Tapped(kInfoButton, verdict)) return false;
            st.phase = 1;
            return false;
        }
        // An open window without a character is not ready yet, so both are awaited.
        if (!window->IsOpen() || !window->Cat()) {
            st.pending = "the character card did not open";
            return false;
        }
        verdict = "passed (" + window->Describe() + ")";
        return true;
    }
    if (action == "grantForUpgrade") {
        // What the chests and offers gave may fall short of one level: the walk grants the rest,
        // in its own batch, so that the upgrade step buys with what the player then has.
        CatUpgradeWindow* window = Window();
        if (!window || !window->IsOpen() || !window->Cat()) {
            verdict = "the character card is not open";
            return false;
        }
        auto cat = window->Cat();
        // With 12 of 30 cards this gives 18; a surplus gives 0, never a negative grant.
        const int32_t cards = std::max(0, cat->CardsToUpgrade() - cat->Cards());
        const auto leveling = Quillory::ItemEnvironment::Current().CharactersLeveling();
        // The price comes from the row of the current level, meaning the cost of leaving it.
        // Without a leveling config it is 0, so no coins are granted.
        const int32_t price = leveling ? leveling->levels.Get(cat->Level()).coinsToUpgrade : 0;
        const int32_t coins = std::max(0, price - Owned(kCoins));
        // A player who already has enough gets no batch at all.
        if (cards > 0 || coins > 0) {
            auto& sync = Quillory::ProgressSyncManager::Instance();
            auto& inv = Quillory::InventoryManager::Instance();
            // Both grants sit between BeginChanges and EndChanges so that they share one batch
            // marked Test. Leaving the block early would skip EndChanges.
            sync.BeginChanges(Quillory::ProgressOperation::Test);
            if (cards > 0) {
                auto c = Quillory::ItemParams::Create(kCards, cards);
                // Cards belong to a character, so the owner has to be set before they are
                // obtained; coins below need none.
                c->SetOwner(cat->Id());
                inv.Obtain(c, nullptr, Quillory::ItemObtainSource::None);
            }
            if (coins > 0) inv.Obtain(Quillory::ItemParams::Create(kCoins, coins), nullptr, Quillory::ItemObtainSource::None);
            sync.EndChanges();
        }
        Print("walk's grant: " + std::to_string(cards) + " cards of " + cat->Name() + ", " + std::to_string(coins) +
              " coins (batch Test) | " + Describe());
        // The counts are read again after the grant, so the verdict shows what the player now
        // holds; whether that buys a level is settled by upgradeCat.
        verdict = "passed (" + cat->Name() + " has " + std::to_string(cat->Cards()) + " of " +
                  std::to_string(cat->CardsToUpgrade()) + " cards, coins " + std::to_string(Owned(kCoins)) + " of " +
                  std::to_string(price) + ")";
        return true;
    }
    if (action == "upgradeCat") {
        // Bought with what the player has: a level it cannot pay for fails here.
        CatUpgradeWindow* window = Window();
        if (!window || !window->IsOpen() || !window->Cat()) {
            verdict = "the character card is not open";
            return false;
        }
        auto cat = window->Cat();
        if (st.phase == 0) {
            // Holds the level before the purchase, not a number of taps. It is rewritten on every
            // call until the tap succeeds, then stays fixed for the comparison below.
            st.clicks = cat->Level();
            // An unavailable button is awaited rather than failed, since it may become available
            // on a later frame.
            if (!window->upgradeButton || !window->upgradeButton->IsAvailable()) {
                st.pending = "the upgrade button is not available (" + window->Describe() + ")";
                return false;
            }
            if (!Tapped(kUpgradeButton, verdict)) return false;
            st.phase = 1;
            return false;
        }
        // The level must rise above the one noted before the tap: a card noted at 4 passes once it
        // reads 5.
        if (cat->Level() <= st.clicks) {
            st.pending = "the level was not bought";
            return false;
        }
        verdict = "passed (" + cat->Name() + " level " + std::to_string(st.clicks) + " -> " + std::to_string(cat->Level()) +
                  "; " + window->Describe() + ")";
        return true;
    }
    if (action == "serverBatch") {
        // The server's progress log of this player: the batch of the operation, once it is there.
        const int32_t op = step.value("operation", static_cast<int32_t>(Quillory::ProgressOperation::BuyCatLevel));
        // A null st.done means no request is out. It is set before sending, so later calls wait
        // for the answer instead of sending again.
        if (!st.done) {
            st.done = std::make_shared<bool>(false);
            st.text = std::make_shared<std::string>();
            std::string url = Quillory::VersionListCheck::Url();
            const std::string path = Quillory::VersionListCheck::kPath;
            // Leaves the server's base address by cutting off as many characters as kPath has,
            // which relies on Url() ending in that path. A shorter address is left as it is.
            if (url.size() >= path.size()) url.resize(url.size() - path.size());
            // The callback holds its own shared copies, so an answer that arrives after the step
            // state is gone still writes to live memory.
            auto done = st.done;
            auto text = st.text;
            st.pending = "no answer";
            Engine::HttpClient::Current().Send(
                Engine::HttpRequest::Get(url + "/dev/progress?player=" +
                                         Engine::HttpRequest::FormEncode(Quillory::MyPlayerInfo::PlayerId())),
                [done, text](const Engine::HttpResponse& r) {
                    *text = r.IsSuccess() ? r.Text() : std::string();
                    *done = true;
                });
            return false;
        }
        // Nothing is parsed until the answer has arrived, failed or not.
        if (!*st.done) return false;
        // A failed request leaves empty text, and the checks below then find no log. That reads
        // the same as a batch not logged yet, so it leads to another request instead of an error.
        const Engine::Json log = Engine::JsonText::Parse(st.text ? *st.text : std::string(), nullptr, false);
        // Each command of a batch names the batch's operations ("u"); snapshots (63) hold several.
        std::string commands;
        // Looks for the operation list inside "p" first, then on the command itself. For operation
        // 5, both {"p":{"u":[5]}} and {"u":[2,5]} match, while a command with no such array does
        // not.
        auto ofOperation = [op](const Engine::Json& c) {
            const auto* u = c.is_object() && c.contains("p") && c["p"].is_object() && c["p"].contains("u") ? &c["p"]["u"] : nullptr;
            if (!u || !u->is_array()) u = c.is_object() && c.contains("u") && c["u"].is_array() ? &c["u"] : nullptr;
            if (!u) return false;
            for (const auto& v : *u)
                if (v.is_number_integer() && v.get<int32_t>() == op) return true;
            return false;
        };
        if (log.is_object() && log.contains("log") && log["log"].is_array()) {
            for (const auto& e : log["log"]) {
                // A snapshot carries its commands in p.c. Any other entry is wrapped in a
                // one-element array, so the same loop handles both.
                const bool snapshot = e.is_object() && e.value("id", 0) == 63 && e.contains("p") && e["p"].is_object() &&
                                      e["p"].contains("c") && e["p"]["c"].is_array();
                for (const auto& c : snapshot ? e["p"]["c"] : Engine::Json::array({e})) {
                    if (!ofOperation(c)) continue;
                    if (!commands.empty()) commands += " ";
                    commands += c.is_object() && c.contains("id") ? c["id"].dump() : std::string("?");
                }
            }
        }
        if (commands.empty()) {
            // The first repeat comes at frame 180, the first multiple of 60 above 120, then at
            // later multiples. Clearing st.done makes the next call send a new request; this point
            // is reached only with an answer in hand, so two requests never overlap.
            if (st.frames > 120 && st.frames % 60 == 0) st.done.reset();  // ask again: the batch may be on its way
            st.pending = "the server logged no batch of operation " + std::to_string(op);
            return false;
        }
        // Every command the server accepted so far must also have changed its copy of the slots.
        std::string unapplied;
        // Looks at all refused commands, not just those of this operation, so an earlier refusal
        // fails the step too.
        if (log.contains("unapplied") && log["unapplied"].is_array()) {
            for (const auto& u : log["unapplied"]) {
                if (!unapplied.empty()) unapplied += "; ";
                unapplied += "command " + (u.is_object() && u.contains("id") ? u["id"].dump() : std::string("?")) + ": " +
                             (u.is_object() ? u.value("reason", std::string("?")) : std::string("?"));
            }
        }
        if (!unapplied.empty()) {
            verdict = "the server did not apply " + unapplied;
            return false;
        }
        verdict = "passed (the server logged operation " + std::to_string(op) + " (" +
                  step.value("batch", std::string("BuyCatLevel")) + "), commands " + commands +
                  "; it applied every command so far)";
        return true;
    }
    if (action == "selectCat") {
        CatUpgradeWindow* window = Window();
        if (st.phase == 0) {
            if (!window || !window->IsOpen() || !window->Cat()) {
                verdict = "the character card is not open";
                return false;
            }
            // Remembered before the tap, because the card should be closed by the time the
            // selection is checked.
            st.before = window->Cat()->Name();
            if (!Tapped(kSelectButton, verdict)) return false;
            st.phase = 1;
            return false;
        }
        // The tap has three effects to wait for: the player's selected character changes, the card
        // closes and the lobby returns to the main slide.
        if (Quillory::Player::MyPlayerInfo::SelectedCharacter() != st.before || window->IsOpen() ||
            lobby->CurrentSlideType() != Quillory::UI::SlideType::Main) {
            st.pending = st.before + " is not selected on the main slide";
            return false;
        }
        std::string stats = "none";
        if (auto* view = lobby->gameObject()->GetComponentInChildren<LobbyCatStatsView>(true)) {
            // A label that is not set shows as "?", and a missing stats view as "none"; neither
            // fails the step.
            auto t = [](const Engine::Ref<Gui::Label>& l) { return l ? l->text() : std::string("?"); };
            stats = t(view->nameLabel) + ", level " + t(view->levelLabel) + ", rank " + t(view->rankLabel) + ", trophies " +
                    t(view->trophiesLabel);
        }
        verdict = "passed (selected " + st.before + "; the main slide's character: " + stats + ")";
        return true;
    }
    // An action not handled above ends here with neither a verdict nor a pending text.
    return false;
}
