/*
 * Gives the characters screens their answers and reactions from other systems. Some lambdas fill
 * links that the screens call, such as reward checks, obtained-item indications and squad state.
 * Others are added to events, where they clear new-character markers, play sounds and pause the
 * main slide's rotator. Controllers are looked up when a lambda runs, so they need not exist yet
 * when WireCharacters is called.
 */
#include "bootstrap/CharactersWiring.h"

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "economy/CatRewardData.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "economy/RewardsManager.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyMainSlideController.h"
#include "lobby/characters/CatGalleryView.h"
#include "lobby/characters/CatUpgradeWindow.h"
#include "lobby/characters/CatsGalleryUI.h"
#include "lobby/characters/CharactersLinks.h"
#include "lobby/characters/LobbyCharacterRotator.h"
#include "progress/items/CatItem.h"
#include "social/party/SquadController.h"
#include "social/party/UICharacterPreview.h"
#include "lobby/players/PlayersInfoService.h"
#include "ui/markers/CatNewMarkers.h"

namespace Bootstrap {

namespace {
using Quillory::Lobby::LobbyController;
// May return null, so the callers test the result before playing a sound.
Quillory::Sound::InLobbyInterfaceSoundsController* Sounds() { return Quillory::Sound::InLobbyInterfaceSoundsController::Instance(); }
}  // namespace

// The event handlers below are added without keeping a token, so a second run on the same events
// would add them again and, for example, play the selection sound twice.
void WireCharacters() {
    // A squad member's menu offers a friend invite only to players who are not friends yet.
    Quillory::UI::UICharacterPreview::S().links.isFriend = [](const std::string& id) {
        return Quillory::Lobby::PlayersInfoService::Instance().FriendInfos.count(id) > 0;
    };
    auto& links = Quillory::Lobby::CharactersLinks::Current();
    links.hasCatReward = [](int32_t catId) {
        const Quillory::CatRewardData data(catId);
        // The reward object is local and serves only as a lookup key; its address must not be used
        // once this hook has returned.
        return Quillory::RewardsManager::Instance().HasReward(&data, "provider.cats");
    };
    links.showObtained = [](const std::vector<Quillory::ItemParamsPtr>& items, Engine::Transform* parent, Engine::Transform* start) {
        // The link and Show() order their arguments differently: the link takes items first,
        // Show() takes the parent first.
        if (auto* indications = Quillory::ItemsObtainingIndicationsController::Instance()) indications->Show(parent, items, start);
    };
    // The value returned by Add is the token that removeSquadUpdated needs to take the handler off
    // again.
    links.addSquadUpdated = [](std::function<void()> h) { return Quillory::SquadController::OnLobbyUpdated().Add(std::move(h)); };
    links.removeSquadUpdated = [](uint64_t t) { Quillory::SquadController::OnLobbyUpdated().Remove(t); };
    links.squadMembers = [] { return static_cast<int32_t>(Quillory::SquadController::MemberIds().size()); };
    links.setChoosingCat = [] { Quillory::SquadController::SetMyStatus(Quillory::SquadMemberStatus::ChoosingCat); };

    // A character looked at is no longer new.
    Quillory::Lobby::CatUpgradeWindow::AddOpenedHandler([](int32_t catId) { Quillory::Markers::CatNewMarkers::ClearNewMarker(catId); });
    Quillory::Lobby::CatsGalleryUI::OnCatSelected().Add([](const Quillory::Lobby::CatItemPtr& cat) {
        // The selected cat may be null; the marker is then left alone, but the swipe sound still
        // plays.
        if (cat) Quillory::Markers::CatNewMarkers::ClearNewMarker(cat->Id());
        if (auto* s = Sounds()) s->PlayGalleryPlayerSwipe();
    });
    Quillory::Lobby::CatGalleryView::AddCatSelectedHandler([](const std::shared_ptr<Quillory::CatItem>&) {
        if (auto* s = Sounds()) s->PlaySelectNewPlayer();
    });
    // The main slide's character may not be turned for a moment after the slide is selected.
    LobbyController::CurrentSlideTypeChanged().Add([](Quillory::UI::SlideType type) {
        auto* lobby = LobbyController::Instance();
        if (!lobby || type != Quillory::UI::SlideType::Main) return;
        auto* main = lobby->_mainSlideController.Get();
        // The slide, its rotator object and the rotator component may each be absent, and the
        // pause is then skipped.
        Engine::GameObject* go = main ? main->characterRotator.Get() : nullptr;
        if (auto* rotator = go ? go->GetComponent<Quillory::Lobby::LobbyCharacterRotator>() : nullptr) rotator->PauseRotation();
    });
}

}  // namespace Bootstrap
