/*
 * Joins the clan feature to the rest of the game. RegisterTypes makes the clan components known to
 * the engine, and Wire sets up one world: the nickname filter, the socket and information services
 * that clan code reaches through interfaces, and the callbacks by which lobby screens ask about
 * clans. Those callbacks look up the clan when they are called, so they follow later joins and
 * departures. The controller itself is made later, by a loader initializer that has to run before
 * the first authorisation.
 */
#include "social/clans/ClansModule.h"

#include <memory>

#include "core/scene/Loader.h"
#include "lobby/LobbyLinks.h"
#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/players/LeaderboardsController.h"
#include "lobby/players/LeaderboardsUI.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "net/WebSocketManager.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/player/MyPlayerInfo.h"
#include "social/clans/BadWordsFilter.h"
#include "social/clans/BadWordsInputFieldCheck.h"
#include "social/clans/ClansBalance.h"
#include "social/clans/ChangeClanRoleWindow.h"
#include "social/clans/ClanCurrentWindow.h"
#include "social/clans/ClanEditWindow.h"
#include "social/clans/ClanMemberWrapGridItem.h"
#include "social/clans/ClanSearchWindow.h"
#include "social/clans/ClanSearchWrapGridItem.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClanCountrySelectorView.h"
#include "social/clans/ClanCountryWrapGridItem.h"
#include "social/clans/ClanIconSelectorView.h"
#include "social/clans/ClanIconWrapGridItem.h"
#include "social/clans/NoClanWindow.h"
#include "social/clans/ClansService.h"
#include "social/clans/IClanSocket.h"
#include "social/clans/IClansWindow.h"

namespace Quillory {

namespace {

using Clans::Clan;
using Clans::ClansController;

// The nickname is shown to other players: it goes through the word filter before it is kept.
class NicknameWordFilter : public Player::INicknameFilter {
public:
    std::string Filter(const std::string& nickname) const override { return Clans::BadWordsFilter::Filter(nickname); }
};

// The game server's socket client, as the clan requests reach it.
class ClanSocket : public Clans::IClanSocket {
public:
    // The manager is looked up on each call and never stored, so this adapter can be bound before
    // a socket manager exists.
    bool IsReady() const override {
        const auto* socket = WebSocketManager::Instance();
        return socket && socket->IsReady();
    }
    // Returns -1 when there is no socket manager, and the payload is dropped, not queued.
    // Otherwise the result is whatever the manager's Send returns.
    int32_t Send(const std::string& event, Engine::Json payload) override {
        auto* socket = WebSocketManager::Instance();
        return socket ? socket->Send(event, std::make_shared<Engine::Json>(std::move(payload))) : -1;
    }
    // Without a manager the subscription is dropped and not remembered here, so the caller has to
    // subscribe again once there is one.
    void Subscribe(const std::string& topic, Engine::Json payload) override {
        if (auto* socket = WebSocketManager::Instance())
            socket->Subscribe(topic, std::make_shared<Engine::Json>(std::move(payload)));
    }
    void Unsubscribe(const std::string& topic) override {
        if (auto* socket = WebSocketManager::Instance()) socket->Unsubscribe(topic);
    }
};

// The clans window's information bubble when the window exists; the log keeps every text.
class ClansInfo : public Clans::IClansWindow {
public:
    void ShowInfo(const std::string& key) override { Show(key, Localisation::Localization::Get(key)); }
    void ShowInfoFormat(const std::string& key, const std::string& argument) override {
        Show(key, Localisation::Localization::Format(key, argument));
    }

private:
    // The key goes to the log along with the text, so a message can be traced whatever the
    // language; the bubble gets only the text.
    static void Show(const std::string& key, const std::string& text) {
        Engine::Debug::Log("[Clans] info " + key + ": " + text);
        Clans::ClansMainWindow::ShowBubble(text);
    }
};

std::string OwnRoleLabel(const Clan& clan) {
    return Clans::ClanMember::RoleLabel(
        static_cast<Clans::ClanMember::Role>(clan.RoleOf(MyPlayerInfo::PlayerId())));
}

// The values are matched by position to the profile window's Clan: id, name, role label, trophies.
// A change in that struct's field order has to be repeated here.
PlayerProfile::OtherPlayerProfileWindow::Clan ProfileClan(const Clan& clan, const std::string& playerId) {
    return {clan.Id(), clan.Name(),
            Clans::ClanMember::RoleLabel(static_cast<Clans::ClanMember::Role>(clan.RoleOf(playerId))),
            clan.Trophies()};
}

// Stores callbacks only. Nothing here calls the clan services or the controller yet, so it can run
// before the controller is made.
void LinkScreens() {
    Lobby::LobbyLinks::Current().openClans = [] { Clans::ClansMainWindow::Open(); };
    // Without a clan the id is an empty string, while the links that return a whole clan give
    // nullopt.
    Lobby::LeaderboardsController::GetLinks().localClanId = [] {
        const auto clan = ClansController::CurrentClan();
        return clan ? clan->Id() : std::string();
    };
    auto& board = Lobby::LeaderboardsUI::GetLinks();
    board.localClan = []() -> std::optional<Lobby::ClansLeaderboardClan> {
        const auto clan = ClansController::CurrentClan();
        if (!clan) return std::nullopt;
        return Lobby::ClansLeaderboardClan{clan->Id(), clan->Name(), clan->Trophies(), clan->MembersCount()};
    };
    board.localClanCountry = [] {
        const auto clan = ClansController::CurrentClan();
        return clan ? clan->Country : std::string();
    };
    Lobby::MyPlayerProfileWindow::GetLinks().currentClan = []() -> std::optional<Lobby::MyPlayerProfileWindow::Clan> {
        const auto clan = ClansController::CurrentClan();
        if (!clan) return std::nullopt;
        return Lobby::MyPlayerProfileWindow::Clan{clan->Name(), OwnRoleLabel(*clan), clan->Trophies(), clan->Logo()};
    };
    auto& other = PlayerProfile::OtherPlayerProfileWindow::GetLinks();
    other.knownClan = [](const std::string& clanId,
                         const std::string& playerId) -> std::optional<PlayerProfile::OtherPlayerProfileWindow::Clan> {
        // The player's own clan comes first, from the controller, because that copy receives the
        // server's deltas; the request cache is the second choice. The dereference relies on
        // IsCurrentClan being true only while CurrentClan holds a clan.
        if (ClansController::IsCurrentClan(clanId)) return ProfileClan(*ClansController::CurrentClan(), playerId);
        if (const auto cached = Clans::ClansService::Instance().ClanRequests().Cached(clanId))
            return ProfileClan(*cached, playerId);
        // Unknown here only means not at hand; requestClan below is the way to fetch the clan.
        return std::nullopt;
    };
    other.requestClan = [](const std::string& clanId,
                           std::function<void(const PlayerProfile::OtherPlayerProfileWindow::Clan&)> loaded) {
        if (clanId.empty()) return;  // no clan to ask for: nothing will answer
        // One answer per request: the handlers go with the first reply or failure.
        struct Pending {
            Engine::Event<>::Token received = 0;
            Engine::Event<>::Token failed = 0;
        };
        // Shared because each handler must be able to remove both, yet the tokens are known only
        // after Add returns. The lambdas hold the same Pending and read the tokens when they run,
        // by which time both are filled in.
        auto pending = std::make_shared<Pending>();
        auto done = [pending] {
            Clans::ClanRequests::ClansReceived().Remove(pending->received);
            Clans::ClanRequests::Failed().Remove(pending->failed);
        };
        // Detach gives a plain token in place of a connection object, so the handler outlives this
        // call and stays until done removes it.
        pending->received = Clans::ClanRequests::ClansReceived().Add(
            [clanId, loaded, done](const Clans::ClanRequests::ClanMap& clans) {
                const auto it = clans.find(clanId);
                // ClansReceived is shared by all clan requests, so a reply may belong to another
                // one. When waiting for "A", a reply holding only "B" is passed over and both
                // handlers stay.
                if (it == clans.end() || !it->second) return;
                // Takes its own share of the clan, so the profile can still be built from it after
                // the handlers are removed.
                const auto clan = it->second;
                done();
                if (loaded) loaded(ProfileClan(*clan, std::string()));
            }).Detach();
        // A failure only removes the handlers; loaded is not called, so the caller must not count
        // on an answer.
        pending->failed = Clans::ClanRequests::Failed().Add([done](const std::string&) { done(); }).Detach();
        // Sent after both handlers are in place, so that an answer raised during the call itself
        // is not missed.
        Clans::ClansService::Instance().ClanRequests().RequestClan(clanId);
    };
}

}  // namespace

// Registers types only and creates no objects. A new clan component needs its own line here.
void ClansModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    Clans::BadWordsInputFieldCheck::Register(registry);
    ClansController::Register(registry);
    Clans::ClansMainWindow::Register(registry);
    Clans::NoClanWindow::Register(registry);
    Clans::ClanEditWindow::Register(registry);
    Clans::ClanSearchWindow::Register(registry);
    Clans::ClanCurrentWindow::Register(registry);
    Clans::ChangeClanRoleWindow::Register(registry);
    Clans::ClanSearchWrapGridItem::Register(registry);
    Clans::ClanMemberWrapGridItem::Register(registry);
    Clans::ClanIconSelectorView::Register(registry);
    Clans::ClanCountrySelectorView::Register(registry);
    Clans::ClanIconWrapGridItem::Register(registry);
    Clans::ClanCountryWrapGridItem::Register(registry);
}

// Services are bound to the world passed in, so each world gets its own socket adapter and
// information sink and has to be wired separately.
void ClansModule::Wire(Engine::World& world) {
    RemoteConfigs::SetValueType<Clans::ClansBalance>(RemoteConfigs::Row::ClansBalance);
    Player::MyPlayerInfo::SetNicknameFilter(std::make_unique<NicknameWordFilter>());
    auto& services = Engine::Services::Of(world);
    services.Bind<Clans::IClanSocket>(std::make_shared<ClanSocket>());
    services.Bind<Clans::IClansWindow>(std::make_shared<ClansInfo>());
    LinkScreens();
    // Made before the sign-in scene authorises, so that it sees the first authorisation.
    Core::Loader::AddManagerInitializer("Clans", [] { ClansController::EnsureInstance(); });
}

}  // namespace Quillory
