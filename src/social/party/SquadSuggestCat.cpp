/*
 * Runs the window that lists a squad mate's cats and sends the chosen one as a suggestion. Show
 * stores the target's id in the world's statics, makes the window if there is none, and switches
 * it off and on so that OnEnable rebuilds the list. A click in the grid goes to OnCatChosen, which
 * sends the cat's index with the stored id and hides the window.
 */
#include "social/party/SquadSuggestCat.h"

#include "lobby/LobbyController.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemCatalog.h"
#include "social/party/SquadController.h"
#include "ui/windows/WindowTemplates.h"

namespace Quillory::Party {

SquadSuggestCat::Statics& SquadSuggestCat::S() { return Engine::World::Current().Statics<SquadSuggestCat>(); }
SquadSuggestCat* SquadSuggestCat::Instance() { return S().instance.Get(); }
const std::string& SquadSuggestCat::TargetPlayerId() { return S().targetPlayerId; }

void SquadSuggestCat::Show(const std::string& targetPlayerId) {
    // The id must be stored before the window is made or enabled, because OnEnable reads it from
    // the statics.
    S().targetPlayerId = targetPlayerId;
    if (!Instance()) {
        auto* lobby = Lobby::LobbyController::Instance();
        if (!UI::WindowTemplates::MakeWindow<SquadSuggestCat>(lobby ? lobby->transform() : nullptr, kTemplate, "SquadSuggestCat"))
            return;
    }
    if (auto* window = Instance()) {
        // Shown again, the list is filled for the new target.
        window->gameObject()->SetActive(false);
        // The off and on pair makes OnEnable run even if the window was already open for another
        // target.
        window->gameObject()->SetActive(true);
    }
}

void SquadSuggestCat::Awake() {
    // Show finds the window through this reference, so it is set before anything else.
    S().instance = this;
    if (auto* grid = wrapGrid.Get())
        chosen_ = grid->Clicked.Add([this](const Lobby::CatShortInfo& cat) { OnCatChosen(cat); });
}

void SquadSuggestCat::OnDestroy() {
    // The handler captures this, so it must be cut before the window is gone.
    chosen_.Disconnect();
    // Only the registered window clears the reference; destroying another one leaves it alone.
    if (S().instance == this) S().instance.Reset();
}

// Without a record or cat list for the target, cats_ stays empty and the empty list still replaces
// the grid's content.
void SquadSuggestCat::OnEnable() {
    cats_.clear();
    if (Lobby::PlayersInfoService::Exists()) {
        const auto& infos = Lobby::PlayersInfoService::Instance().FriendInfos;
        const auto it = infos.find(S().targetPlayerId);
        if (it != infos.end() && it->second && it->second->Cats) {
            for (const auto& cat : *it->second->Cats) {
                // Cats missing from the item catalog are left out.
                if (ItemCatalog::Instance().Contains(cat.Index)) cats_.push_back(cat);
            }
        }
    }
    auto* grid = wrapGrid.Get();
    if (!grid || !grid->gameObject()->activeInHierarchy()) return;
    // This local row serves only to split the list, with the cell count taken from the template's
    // row when there is one.
    PlayerProfile::CatsShortWrapGridRow splitter;
    if (const auto* row = wrapGridBaseRow.Get()) splitter.cellsCount = row->cellsCount;
    grid->SetContent(splitter.SplitIntoRows(&cats_));
    grid->ResetScroll();
    if (auto* scroll = scrollToUpdate.Get()) scroll->ResetPosition();
}

void SquadSuggestCat::OnCatChosen(const Lobby::CatShortInfo& cat) {
    SquadController::SendSquadParams(cat.Index, std::nullopt, S().targetPlayerId, std::nullopt, -1);
    Hide();
}

void SquadSuggestCat::Hide() { gameObject()->SetActive(false); }

bool SquadSuggestCat::InvokeClick(std::string_view method) {
    if (method != "Hide") return false;
    Hide();
    return true;
}

void SquadSuggestCat::Register(Engine::ComponentRegistry& registry) {
    using W = SquadSuggestCat;
    registry.Register<W>("SquadSuggestCat")
        .Reference("wrapGrid", &W::wrapGrid)
        .Reference("wrapGridBaseRow", &W::wrapGridBaseRow)
        .Reference("scrollToUpdate", &W::scrollToUpdate);
}

}  // namespace Quillory::Party
