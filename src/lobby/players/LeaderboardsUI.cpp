/*
 * Runs the leaderboards window: it picks a board by tab, scope and cat, asks
 * LeaderboardsController for it and lays out the rows with the player's own entry among them. Show
 * creates the window when the current World has none and ends in Open, which drops the cached
 * boards and selects the current tab. A page method empties its list, then draws a cached board or
 * sends a request; the handlers connected in OnEnable store the answer and draw it through
 * DisplayPlayers or DisplayClans. Region reads both tab_ and scope_, so these must be set before a
 * page is built.
 */
#include "lobby/players/LeaderboardsUI.h"

#include <algorithm>

#include "lobby/players/LeaderboardCatsWrapGrid.h"
#include "lobby/players/LeaderboardClansWrapGrid.h"
#include "lobby/players/LeaderboardTrophiesWrapGrid.h"
#include "lobby/players/LeaderboardsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory::Lobby {

namespace {

// Serves players and clans alike, as both rows are shared pointers to a record with a score. With
// scores 50, 40, 40, 30 and a local 40 the search stops at index 1, so the local row lands above
// its equals and centre is 1. Without a local row the list is just sorted and cut, and centre
// stays 0.
template <class Row>
LeaderboardsUI::Composition<Row> Compose(std::vector<Row> rows, const Row& local) {
    // Null rows must go first, because the sort and the search below read the score through the
    // pointer.
    std::erase_if(rows, [](const Row& r) { return !r; });
    // The stable sort leaves equal scores in the order in which the board delivered them.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->score > b->score; });
    LeaderboardsUI::Composition<Row> out;
    const size_t cap = LeaderboardsUI::kMaxEntries;
    if (!local) {
        if (rows.size() > cap) rows.resize(cap);
        out.rows = std::move(rows);
        return out;
    }
    // Stays at the end when the search finds no row to go before. In a short list that is the
    // right place: a local 10 under 50, 40, 30 is appended at index 3.
    size_t at = rows.size();
    for (size_t i = 0; i < rows.size() && i < cap; ++i) {
        if (rows[i]->score <= local->score) {
            at = i;
            break;
        }
    }
    // A full list the local entry does not get into (its place would be past the cap) shows it
    // under the list instead of cutting it away.
    if (rows.size() >= cap && (local->score < rows.back()->score || at >= cap)) {
        // With 200 rows ending in a single 30, a local 20 comes here and centre is 199, whereas a
        // local 30 goes in at index 199 and the old last row is cut off below.
        out.rows = std::move(rows);
        out.outOfList = true;
        out.centre = static_cast<int32_t>(cap) - 1;
        return out;
    }
    // Here the place is always below the cap, so the cut after the insertion can drop rows from
    // the end but not the local one.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), local);
    if (rows.size() > cap) rows.resize(cap);
    out.rows = std::move(rows);
    out.centre = static_cast<int32_t>(at);
    return out;
}

}  // namespace

LeaderboardsUI::Composition<LeaderboardsUI::PlayerRow> LeaderboardsUI::ComposePlayers(std::vector<PlayerRow> rows,
                                                                                      const PlayerRow& local) {
    return Compose(std::move(rows), local);
}

LeaderboardsUI::Composition<LeaderboardsUI::ClanRow> LeaderboardsUI::ComposeClans(std::vector<ClanRow> rows, const ClanRow& local) {
    return Compose(std::move(rows), local);
}

// The instance and the links belong to the current World, so they are looked up on each call
// instead of being held in a global.
LeaderboardsUI::Statics& LeaderboardsUI::S() { return Engine::World::Current().Statics<LeaderboardsUI>(); }
LeaderboardsUI* LeaderboardsUI::Instance() { return S().instance.Get(); }
LeaderboardsUI::Links& LeaderboardsUI::GetLinks() { return S().links; }

// A closed window keeps its instance, so the object must also be active in the hierarchy to count
// as shown.
bool LeaderboardsUI::IsShown() {
    auto* w = Instance();
    return w && w->gameObject()->activeInHierarchy();
}

// Returns 0 without a window, the same value as when no cat has been chosen yet.
int32_t LeaderboardsUI::SelectedCatId() {
    auto* w = Instance();
    return w ? w->selectedCatId_ : 0;
}

void LeaderboardsUI::OpenPlayerProfile(const std::string& id, const std::string& name) {
    if (auto& open = S().links.openPlayerProfile) open(id, name);
}

void LeaderboardsUI::ShowInfoBubble(const std::string& key) {
    auto* ui = S().instance.Get();
    auto* bubble = ui ? ui->infoBubble.Get() : nullptr;
    if (!bubble) return;
    bubble->gameObject()->SetActive(true);
    bubble->Show(Localisation::Localization::Get(key));
}

void LeaderboardsUI::ShowClanInfo(const std::string& clanId, const std::string& name, int64_t trophies) {
    auto& open = S().links.openClanWindow;
    if (!open) {
        Engine::Debug::LogError("[LeaderboardsUI] no clan window to show clan " + clanId);
        return;
    }
    // The container is activated before the clan window opens and is switched off again by the
    // close action.
    if (auto* c = clanInfoContainer.Get()) c->SetActive(true);
    ClansLeaderboardClan clan;
    clan.id = clanId;
    clan.name = name;
    clan.score = trophies;
    // The action may run long after this call, so it holds a Ref and looks the window up again
    // instead of using this directly.
    open(clan, [self = Engine::Ref<LeaderboardsUI>(this)] {
        if (auto* ui = self.Get())
            if (auto* c = ui->clanInfoContainer.Get()) c->SetActive(false);
    });
}

// The scope and tab defaults are set only when the window is created. A later Show finds the
// instance and reopens it on the tab and scope last used.
void LeaderboardsUI::Show() {
    auto& s = S();
    if (!s.instance.Get()) {
        Engine::GameObject* go = UI::WindowTemplates::AddChild(UI::WindowTemplates::LobbyParent(), kTemplatePath, "LeaderboardsUI");
        if (!go) return;
        s.instance = go->GetComponent<LeaderboardsUI>();
        if (!s.instance.Get()) {
            Engine::Debug::LogError(std::string("[LeaderboardsUI] no window component on ") + kTemplatePath);
            return;
        }
        s.instance->scope_ = LeaderboardScope::Local;
        s.instance->tab_ = LeaderboardTab::Trophies;
    }
    s.instance->Open();
}

// Gives the two rows that stand under the lists an index that no place in a list can have, as
// those count from 0.
void LeaderboardsUI::Awake() {
    if (auto* item = outOfListTrophiesItem.Get()) item->wrapIndex = -1;
    if (auto* item = outOfListClansItem.Get()) item->wrapIndex = -1;
}

// The handlers live only while the window is enabled. They store an answer under its own region
// even if the player has moved to another tab meanwhile, so coming back to that board needs no
// second request.
void LeaderboardsUI::OnEnable() {
    trophiesReceived_ = LeaderboardsController::AddTrophiesLeaderboardReceived(
        [this](const std::string& region, int32_t catId, const LeaderboardData& board) {
            auto& byCat = trophiesBoards_[region];
            // The first answer for a region and cat is kept until Open clears the map; a repeated
            // one is dropped without a redraw, so the scroll position is not disturbed.
            if (byCat.contains(catId)) return;
            byCat.emplace(catId, board);
            if ((region == Region() && catId == 0 && tab_ == LeaderboardTab::Trophies) ||
                (tab_ == LeaderboardTab::Cats && catId == selectedCatId_)) {
                DisplayPlayers(byCat.at(catId), catId);
            }
        });
    clansReceived_ = LeaderboardsController::AddClansLeaderboardReceived(
        [this](const std::string& region, const std::vector<ClansLeaderboardClan>& clans) {
            if (clansBoards_.contains(region)) return;
            clansBoards_.emplace(region, clans);
            // An answer for a region or tab the player has left stays in the cache and must not
            // overwrite the visible list.
            if (region == Region() && tab_ == LeaderboardTab::Clans) DisplayClans(clans);
        });
    languageChanged_ = Localisation::Localization::AddLanguageChangedHandler([this] { UpdateRegionLabel(); });
}

// The handlers capture this, so they must be disconnected before the window can go away.
void LeaderboardsUI::OnDisable() {
    trophiesReceived_.Disconnect();
    clansReceived_.Disconnect();
    languageChanged_.Disconnect();
}

// Gives the key used both for requests and for the board caches. On the local clans tab a player
// with a clan gets the clan's country, which can differ from the player's own region; without a
// clan the controller's region is used.
std::string LeaderboardsUI::Region() const {
    if (scope_ == LeaderboardScope::Global) return kGlobalRegion;
    const auto& links = S().links;
    if (tab_ == LeaderboardTab::Clans && links.localClan && links.localClan()) {
        return links.localClanCountry ? links.localClanCountry() : std::string();
    }
    return LeaderboardsController::Region();
}

// The object is activated first because the grids are filled only while active in the hierarchy,
// and the received handlers must be connected before a request is sent. Clearing the caches makes
// each opening fetch fresh boards, while switching tabs within one opening reuses them.
void LeaderboardsUI::Open() {
    gameObject()->SetActive(true);
    cats_.reset();
    trophiesBoards_.clear();
    clansBoards_.clear();
    SelectTab(tab_);
    Gui::Toggle* toggle = tab_ == LeaderboardTab::Trophies ? trophiesToggle.Get()
                          : tab_ == LeaderboardTab::Clans  ? clansToggle.Get()
                                                           : catsToggle.Get();
    if (toggle) toggle->Set(true, false);
}

// The tab is stored before the page is built, since Region depends on it for the request and the
// cache lookup. Scope changes also come through here, with the tab unchanged.
void LeaderboardsUI::SelectTab(LeaderboardTab tab) {
    tab_ = tab;
    switch (tab) {
        case LeaderboardTab::Trophies: ShowTrophiesPage(); break;
        case LeaderboardTab::Clans: ShowClansPage(); break;
        case LeaderboardTab::Cats: ShowCatsPage(); break;
    }
    if (auto* t = (scope_ == LeaderboardScope::Global ? globalToggle : localToggle).Get()) t->Set(true, false);
    UpdateRegionLabel();
}

void LeaderboardsUI::UpdateRegionLabel() {
    auto* label = localRegionTabLabel.Get();
    if (!label) return;
    // The label names the local region even while the global scope is on. Region reads scope_, so
    // it is switched to Local for this one call and restored at once.
    const LeaderboardScope kept = scope_;
    scope_ = LeaderboardScope::Local;
    std::string region = Region();
    scope_ = kept;
    if (region.empty()) region = "US";
    label->SetText(Localisation::Localization::Format("key_0172", region));
}

// The offset takes effect through the anchor update that follows, so the two steps belong
// together.
void LeaderboardsUI::SetTopOffset(Gui::Panel* panel, int32_t offset) {
    if (!panel) return;
    panel->topAnchor.absolute = offset;
    panel->ResetAndUpdateAnchors();
}

void LeaderboardsUI::SetBottomOffset(Gui::Panel* panel, int32_t offset) {
    if (!panel) return;
    panel->bottomAnchor.absolute = offset;
    panel->ResetAndUpdateAnchors();
}

// The trophies and cats tabs share one container, grid and panel. Only the top offset and the cat
// selector differ, so each page sets both explicitly to undo what the other left. Cat id 0 stands
// for the board that belongs to no single cat.
void LeaderboardsUI::ShowTrophiesPage() {
    if (auto* c = trophiesContainer.Get()) c->SetActive(true);
    if (auto* c = clansContainer.Get()) c->SetActive(false);
    SetTopOffset(trophiesScrollPanel.Get(), trophiesTopOffset);
    if (auto* c = catsSelectorObj.Get()) c->SetActive(false);
    ShowTrophiesBoard(0);
}

void LeaderboardsUI::ShowCatsPage() {
    if (auto* c = trophiesContainer.Get()) c->SetActive(true);
    if (auto* c = clansContainer.Get()) c->SetActive(false);
    SetTopOffset(trophiesScrollPanel.Get(), catsTopOffset);
    if (auto* c = catsSelectorObj.Get()) c->SetActive(true);
    // The first visit starts on the player's current cat. A later choice is kept, even across
    // closing and reopening, because Open does not reset it.
    if (selectedCatId_ == 0) {
        if (auto cat = Player::MyPlayerInfo::SelectedCatItem()) selectedCatId_ = cat->Id();
    }
    // The catalog is read and sorted once per opening, as Open resets this list.
    if (!cats_) {
        auto all = InventoryManager::Instance().GetCatalogItemsOf<CatItem>(ItemType::Cat, 0);
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->OrderIndex() < b->OrderIndex(); });
        cats_ = std::move(all);
    }
    if (auto* grid = catsWrapGrid.Get()) {
        // The page is shown many times but the handler must be added once, otherwise one click
        // would call SelectCat repeatedly.
        if (!catsClickBound_) {
            catsClickBound_ = true;
            Keep(grid->Clicked.Add([this](const std::shared_ptr<CatItem>& cat) { SelectCat(cat); }));
        }
        // This check relies on the selector having been activated above; an inactive grid is left
        // unfilled.
        if (grid->gameObject()->activeInHierarchy()) {
            grid->SetContent(*cats_);
            grid->ResetScroll();
            for (size_t i = 0; i < cats_->size(); ++i) {
                if ((*cats_)[i]->Id() == selectedCatId_) grid->ScrollToCenterOnItem(static_cast<int32_t>(i));
            }
        }
    }
    ShowTrophiesBoard(selectedCatId_);
}

// The id is stored before the grid refreshes, so SelectedCatId already returns the new cat while
// the rows are redrawn.
void LeaderboardsUI::SelectCat(const std::shared_ptr<CatItem>& cat) {
    if (!cat) return;
    selectedCatId_ = cat->Id();
    if (auto* grid = catsWrapGrid.Get()) grid->UpdateCurrentContent();
    ShowTrophiesBoard(selectedCatId_);
}

// The old rows and the row under the list are cleared first, so a board still on its way does not
// leave another cat's or region's players on screen. A cached board is drawn at once; otherwise
// the handler from OnEnable draws the answer.
void LeaderboardsUI::ShowTrophiesBoard(int32_t catId) {
    players_ = {};
    if (auto* grid = trophiesWrapGrid.Get(); grid && grid->gameObject()->activeInHierarchy()) grid->SetContent(players_.rows);
    if (auto* item = outOfListTrophiesItem.Get()) item->gameObject()->SetActive(false);
    if (auto* panel = trophiesScrollPanel.Get()) panel->ResetAndUpdateAnchors();
    const std::string region = Region();
    if (auto r = trophiesBoards_.find(region); r != trophiesBoards_.end()) {
        if (auto b = r->second.find(catId); b != r->second.end()) {
            DisplayPlayers(b->second, catId);
            return;
        }
    }
    LeaderboardsController::RequestTrophiesLeaderboard(region, catId);
}

// Follows the same steps as ShowTrophiesBoard: clear, look in the cache by region, and request
// only on a miss.
void LeaderboardsUI::ShowClansPage() {
    if (auto* c = trophiesContainer.Get()) c->SetActive(false);
    if (auto* c = clansContainer.Get()) c->SetActive(true);
    clans_ = {};
    if (auto* grid = clansWrapGrid.Get(); grid && grid->gameObject()->activeInHierarchy()) grid->SetContent(clans_.rows);
    if (auto* item = outOfListClansItem.Get()) item->gameObject()->SetActive(false);
    const std::string region = Region();
    if (auto it = clansBoards_.find(region); it != clansBoards_.end()) {
        DisplayClans(it->second);
        return;
    }
    LeaderboardsController::RequestClansLeaderboard(region);
}

void LeaderboardsUI::DisplayPlayers(const LeaderboardData& board, int32_t catId) {
    // One row object is reused for every board, so the composed list and LocalRow point at the
    // same record.
    if (!localRow_) localRow_ = std::make_shared<TrophiesLeaderboardPlayer>();
    localRow_->id = Quillory::MyPlayerInfo::PlayerId();
    localRow_->name = Player::MyPlayerInfo::Nickname();
    // The player's score comes from the inventory, not from the board, so the row shows the count
    // held now. For a cat's board the count is narrowed to that cat by setting it as owner.
    auto trophies = ItemParams::Create(catId == 0 ? 3003 : 7003);
    if (catId != 0) trophies->SetOwner(catId);
    localRow_->score = InventoryManager::Instance().GetCount(*trophies);
    // The player list is copied into the call, so the cached board stays without the local row and
    // can be composed again with a newer score.
    players_ = ComposePlayers(board.players, localRow_);
    if (auto* item = outOfListTrophiesItem.Get()) {
        item->gameObject()->SetActive(players_.outOfList);
        if (players_.outOfList) item->UpdateContent(localRow_);
    }
    // With the own row under the list, the panel's bottom anchor moves from 210 to 380 by default
    // to make room for it.
    SetBottomOffset(trophiesScrollPanel.Get(), players_.outOfList ? outOfListBottomOffset : bottomOffset);
    if (auto* grid = trophiesWrapGrid.Get(); grid && grid->gameObject()->activeInHierarchy()) {
        // The order matters: the centre is an index into the new rows, so they must be set before
        // scrolling to it.
        grid->ResetScroll();
        grid->SetContent(players_.rows);
        grid->ScrollToCenterOnItem(players_.centre);
    }
}

// The cache holds clans by value while the composition needs pointers, so each clan is copied into
// a row of its own.
void LeaderboardsUI::DisplayClans(const std::vector<ClansLeaderboardClan>& clans) {
    std::vector<ClanRow> rows;
    for (const auto& c : clans) rows.push_back(std::make_shared<ClansLeaderboardClan>(c));
    const auto& links = S().links;
    // The own clan is read anew for each drawing, so a player who has left a clan no longer gets a
    // row for it.
    localClanRow_.reset();
    if (links.localClan) {
        if (auto own = links.localClan()) localClanRow_ = std::make_shared<ClansLeaderboardClan>(*own);
    }
    clans_ = ComposeClans(std::move(rows), localClanRow_);
    if (auto* item = outOfListClansItem.Get()) {
        item->gameObject()->SetActive(clans_.outOfList);
        if (clans_.outOfList) item->UpdateContent(localClanRow_);
    }
    SetBottomOffset(clansScrollPanel.Get(), clans_.outOfList ? outOfListBottomOffset : bottomOffset);
    if (auto* grid = clansWrapGrid.Get(); grid && grid->gameObject()->activeInHierarchy()) {
        grid->ResetScroll();
        grid->SetContent(clans_.rows);
        grid->ScrollToCenterOnItem(clans_.centre);
    }
}

// Pressing the tab already shown does nothing, which spares a rebuild and keeps the scroll
// position.
void LeaderboardsUI::TrophiesButtonCLick() {
    if (tab_ != LeaderboardTab::Trophies) SelectTab(LeaderboardTab::Trophies);
}
void LeaderboardsUI::ClansButtonCLick() {
    if (tab_ != LeaderboardTab::Clans) SelectTab(LeaderboardTab::Clans);
}
void LeaderboardsUI::CatsButtonCLick() {
    if (tab_ != LeaderboardTab::Cats) SelectTab(LeaderboardTab::Cats);
}
// Unlike the tab buttons, the scope buttons always rebuild the page, even if the scope stays the
// same.
void LeaderboardsUI::GlobalClick() {
    scope_ = LeaderboardScope::Global;
    SelectTab(tab_);
}
void LeaderboardsUI::LocalClick() {
    scope_ = LeaderboardScope::Local;
    SelectTab(tab_);
}
// Only hides the object; the instance remains for Show to open again.
void LeaderboardsUI::CloseClick() { gameObject()->SetActive(false); }

// The names are compared exactly, including the unusual capitals in CLick. False tells the caller
// that the window has no such method.
bool LeaderboardsUI::InvokeClick(std::string_view method) {
    if (method == "TrophiesButtonCLick") TrophiesButtonCLick();
    else if (method == "ClansButtonCLick") ClansButtonCLick();
    else if (method == "CatsButtonCLick") CatsButtonCLick();
    else if (method == "GlobalClick") GlobalClick();
    else if (method == "LocalClick") LocalClick();
    else if (method == "CloseClick") CloseClick();
    else return false;
    return true;
}

void LeaderboardsUI::Register(Engine::ComponentRegistry& registry) {
    using U = LeaderboardsUI;
    // Members are bound by these strings, so renaming a member does not change its key, and a key
    // must keep matching the name used in the template.
    registry.Register<U>("LeaderboardsUI")
        .Reference("globalToggle", &U::globalToggle)
        .Reference("localToggle", &U::localToggle)
        .Reference("localRegionTabLabel", &U::localRegionTabLabel)
        .Reference("trophiesToggle", &U::trophiesToggle)
        .Reference("clansToggle", &U::clansToggle)
        .Reference("catsToggle", &U::catsToggle)
        .Reference("trophiesContainer", &U::trophiesContainer)
        .Reference("clansContainer", &U::clansContainer)
        .Reference("catsSelectorObj", &U::catsSelectorObj)
        .Reference("trophiesWrapGrid", &U::trophiesWrapGrid)
        .Reference("catsWrapGrid", &U::catsWrapGrid)
        .Reference("outOfListTrophiesItem", &U::outOfListTrophiesItem)
        .Reference("trophiesScrollPanel", &U::trophiesScrollPanel)
        .Reference("clansWrapGrid", &U::clansWrapGrid)
        .Reference("outOfListClansItem", &U::outOfListClansItem)
        .Reference("clansScrollPanel", &U::clansScrollPanel)
        .Reference("clanInfoContainer", &U::clanInfoContainer)
        .Reference("infoBubble", static_cast<Engine::Ref<Sources::Scripts::Infrastructure::InfoBubble> U::*>(&U::infoBubble))
        .Field("trophiesTopOffset", &U::trophiesTopOffset)
        .Field("catsTopOffset", &U::catsTopOffset)
        .Field("bottomOffset", &U::bottomOffset)
        .Field("outOfListBottomOffset", &U::outOfListBottomOffset);
}

}  // namespace Quillory::Lobby
