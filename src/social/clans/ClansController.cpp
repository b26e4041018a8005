/*
 * Holds the player's clan and applies every change to it. Authorisation triggers Initialize, which
 * subscribes the handlers and loads the cached clan. Cached data and server deltas go through
 * ApplyClanUpdate, which changes the record, saves the cache and raises ClanDataChanged; leaving
 * and deletion use the same path with a null dictionary. Most queries go through CurrentClan,
 * which hides the clan below the unlock level. Instance, events and the deleting flag live in the
 * world's statics, so they are reached without a controller object.
 */
#include "social/clans/ClansController.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/tools/QuilTools.h"
#include "lobby/players/PlayersInfoService.h"
#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "signin/AuthSceneController.h"
#include "social/clans/ClanChatLink.h"
#include "social/clans/ClanDeltaApplier.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClanExitWatcher.h"
#include "social/clans/ClanSectionsCopier.h"
#include "social/clans/ClansBalance.h"
#include "social/clans/ClansService.h"
#include "social/clans/DeltaClanParser.h"
#include "social/clans/FullStoredClan.h"
#include "social/clans/IClanChatStore.h"
#include "social/clans/IClansWindow.h"

namespace Quillory::Clans {

namespace {

// Gives the role text for the analytics events; a number that matches no listed role becomes
// "None".
const char* RoleName(int32_t role) {
    switch (static_cast<ClanMember::Role>(role)) {
        case ClanMember::Role::Member: return "Member";
        case ClanMember::Role::ClanLeader: return "ClanLeader";
        case ClanMember::Role::Admin: return "Admin";
        default: return "None";
    }
}

void ShowCode(int32_t code) { IClansWindow::Current().ShowInfo(ClanErrorTexts::KeyFor(code)); }

// The unlock level itself is enough: with an unlock level of 5, level 4 is locked and level 5 is
// open.
bool Unlocked() { return Player::MyPlayerInfo::Level() >= ClansController::UnlockLevel(); }

// Subscribes and keeps the removal.
template <class... Args, class Fn>
void KeepRemoval(std::vector<std::function<void()>>& removals, Engine::Event<Args...>& event, Fn fn) {
    const auto token = event.Add(std::move(fn)).Detach();
    // The removal holds the event by reference, so the event must still exist when Unsubscribe
    // runs it.
    removals.push_back([&event, token] { event.Remove(token); });
}

}  // namespace

ClansController::Statics& ClansController::S() { return Engine::World::Current().Statics<ClansController>(); }

void ClansController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ClansController>("ClansController");
}

ClansController* ClansController::Instance() { return S().instance.Get(); }

// Creates the controller on first use, on an object that outlives scene changes; Awake then enters
// it in the statics.
ClansController& ClansController::EnsureInstance() {
    if (auto* existing = Instance()) return *existing;
    auto& world = Engine::World::Current();
    auto* object = world.CreateGameObject("ClansController");
    world.DontDestroyOnLoad(object);
    return *object->AddComponent<ClansController>();
}

ClansController::ClansController() = default;
ClansController::~ClansController() = default;

// The gate for nearly all reads: null without a controller, without a clan, with an empty clan id
// or below the unlock level. clan_ itself may be set while this returns null.
std::shared_ptr<Clan> ClansController::CurrentClan() {
    auto* self = Instance();
    if (!self || !self->clan_ || self->clan_->Id().empty() || !Unlocked()) return nullptr;
    return self->clan_;
}

int32_t ClansController::CurrentNumericId() {
    const auto clan = CurrentClan();
    return clan ? clan->NumericId() : 0;
}

int32_t ClansController::UnlockLevel() { return ClansBalance::CurrentLevelOpenClans(); }

bool ClansController::IsCurrentClan(const std::string& clanId) {
    const auto clan = CurrentClan();
    // std::equal below gets no end for the second range, so the lengths must match first. Letter
    // case is ignored: "AB12" and "ab12" are the same clan.
    if (!clan || clan->Id().size() != clanId.size()) return false;
    return std::equal(clanId.begin(), clanId.end(), clan->Id().begin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char can hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool ClansController::IsMember(const std::string& playerId) {
    const auto clan = CurrentClan();
    if (!clan) return false;
    const auto ids = clan->MemberIds();
    return std::find(ids.begin(), ids.end(), playerId) != ids.end();
}

// Decided by the clan's creator id and not by the member's role, so it can answer without the
// member list.
bool ClansController::IsLeader(const std::string& playerId) {
    const auto clan = CurrentClan();
    return clan && clan->CreatorId() == playerId;
}

// Without a clan the answer is false for every role, even for None.
bool ClansController::HasRole(const std::string& playerId, ClanMember::Role role) {
    const auto clan = CurrentClan();
    return clan && clan->RoleOf(playerId) == static_cast<int32_t>(role);
}

bool ClansController::HasAnyRole(const std::string& playerId, const std::vector<ClanMember::Role>& roles) {
    return std::any_of(roles.begin(), roles.end(), [&](ClanMember::Role r) { return HasRole(playerId, r); });
}

bool ClansController::Deleting() { return S().deleting; }
void ClansController::SetDeleting(bool value) { S().deleting = value; }

// Each player id has its own key, so accounts on one device do not overwrite each other's clan; an
// empty id uses the bare key.
std::string ClansController::CacheKey(const std::string& playerId) {
    return playerId.empty() ? std::string(kCacheKey) : std::string(kCacheKey) + "-" + playerId;
}

Engine::Event<>& ClansController::ClanChanged() { return S().ClanChanged; }
Engine::Event<>& ClansController::ClanUpdated() { return S().ClanUpdated; }
Engine::Event<ClanDataEntity>& ClansController::ClanDataChanged() { return S().ClanDataChanged; }

// Only announces the controller and waits; nothing is loaded until the player is authorised.
void ClansController::Awake() {
    S().instance = Engine::Ref<ClansController>(this);
    authorizedToken_ = AuthorizationState::Current().Authorized.Add([this] { Initialize(); }).Detach();
}

void ClansController::OnDestroy() {
    AuthorizationState::Current().Authorized.Remove(authorizedToken_);
    Unsubscribe();
    exitWatcher_.reset();
    // Cleared only if it still points here, so a newer controller keeps its entry.
    if (S().instance.Get() == this) S().instance = {};
}

// Runs at every authorisation: the exit watcher is replaced and the cache read again, while
// Subscribe does its work only the first time.
void ClansController::Initialize() {
    exitWatcher_ = std::make_unique<ClanExitWatcher>();
    ClansService::Instance();
    Subscribe();
    LoadCache();
}

void ClansController::Subscribe() {
    // Authorisations repeat: every handler is added once for the controller's life.
    if (subscribed_) return;
    subscribed_ = true;
    auto& u = unsubscribers_;
    // Code 1710 keeps its own text; any other failure to create a clan is shown as 1708.
    KeepRemoval(u, ClanCreateRequest::Failed(), [](int32_t code, const std::string&) { ShowCode(code == 1710 ? 1710 : 1708); });
    // These two tokens stay out of the removal list because OnDeleteFailed removes them on their
    // own, ahead of the rest.
    deletedToken_ = ClanDeleteRequest::Deleted().Add([this] { OnDeleted(); }).Detach();
    deleteFailedToken_ = ClanDeleteRequest::Failed().Add([this](int32_t, const std::string&) { OnDeleteFailed(); }).Detach();
    deleteHandlersOn_ = true;
    KeepRemoval(u, ClanKickedPlayers::Left(), [this] { OnLeft(); });
    KeepRemoval(u, ClanKickedPlayers::KickRequested(), [this](const std::string& id) { OnKickRequested(id); });
    KeepRemoval(u, ClanJoinRequests::RequestAccepted(), [this](const std::string& id) { OnRequestAccepted(id); });
    KeepRemoval(u, ClanJoinRequests::AcceptFailed(), [this](int32_t code, const std::string& id) {
        // This code also drops the request from the clan and the chat; after any other code the
        // request stays listed.
        if (code == 1705) {
            IClansWindow::Current().ShowInfo("key_0652");
            RemoveRequest(id);
        } else {
            ShowCode(code);
        }
    });
    KeepRemoval(u, ClanJoinRequests::RequestRejected(), [this](const std::string& id) { RemoveRequest(id); });
    KeepRemoval(u, ClanJoinRequests::AskFailed(), [](int32_t code, int64_t) { ShowCode(code); });
    KeepRemoval(u, ClanJoinRequest::Joined(), [this] {
        if (CurrentClan()) SendClanEvent("clan join", "");
    });
    KeepRemoval(u, ClanJoinRequest::Failed(), [](int32_t code, const std::string&) { ShowCode(code); });
    KeepRemoval(u, MyPlayerInfo::AccountChanged(), [this] { OnAccountChanged(); });
    KeepRemoval(u, Lobby::PlayersInfoService::InfoUpdated(), [this] { OnMembersInfo(); });
    deltaHandler_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        if (!data || !data->is_object()) {
            Engine::Debug::LogError("[ClansController] a \"get_full_clan_delta\" message that is no dictionary is ignored");
            return;
        }
        // An error reply carries nothing to apply here; ClanStatusPoller checks the codes of the
        // same event.
        if (data->contains("err_code")) return;
        // The parser's type is what sends ApplyClanUpdate down the delta path.
        DeltaClanParser parser;
        ApplyClanUpdate(data, &parser);
    });
    const std::string deltaEvent(ServerEvents::GetFullClanDelta);
    WebSocketCallbacks::AddCallback(deltaEvent, deltaHandler_);
    // Name and handler are captured by value, since the removal runs long after this method has
    // returned.
    u.push_back([deltaEvent, handler = deltaHandler_] { WebSocketCallbacks::RemoveCallback(deltaEvent, handler); });
}

void ClansController::Unsubscribe() {
    for (auto& remove : unsubscribers_) remove();
    unsubscribers_.clear();
    if (deleteHandlersOn_) {
        ClanDeleteRequest::Deleted().Remove(deletedToken_);
        ClanDeleteRequest::Failed().Remove(deleteFailedToken_);
        deleteHandlersOn_ = false;
    }
    // Allows a later Subscribe to add the handlers again.
    subscribed_ = false;
}

// Reads the player's cached clan and applies it like a full update. While cacheLoaded_ is still
// false, SetClan raises neither ClanChanged nor ClanUpdated, so the first load is silent in that
// respect.
void ClansController::LoadCache() {
    const std::string me = MyPlayerInfo::PlayerId();
    try {
        const std::string text = PrefsStorage::Instance().GetStringOrDefault(CacheKey(me), "{}");
        const Engine::Json dictionary = Core::QuilTools::JsonToDictionary(text);
        // Loaded before the clan is applied, because ApplyFull removes and posts join request
        // notices in this store.
        IClanChatStore::Current().Load();
        FullStoredClan parser;
        ApplyClanUpdate(&dictionary, &parser);
        if (const auto clan = CurrentClan()) IClanChatStore::Current().DropJoinRequestsForRole(clan->RoleOf(me));
        // Remembers the stored text, so SaveCache skips the write as long as the clan gives the
        // same text.
        lastSavedText_ = text;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[ClansController] the clan cache did not load: ") + e.what());
    }
    // Set after a failed load too; otherwise the clan events would stay suppressed for good.
    cacheLoaded_ = true;
}

// The way in for cached and server data. A DeltaClanParser changes single sections, any other
// parser replaces the clan, and no parser changes nothing. Below the unlock level the update is
// dropped.
void ClansController::ApplyClanUpdate(const Engine::Json* dictionary, IClanParser* parser) {
    if (!Unlocked()) return;
    ClanDataEntity sections = ClanDataEntity::None;
    if (dynamic_cast<DeltaClanParser*>(parser)) {
        sections = ApplyDelta(dictionary);
    } else if (parser) {
        ApplyFull(dictionary, *parser);
        sections = ClanDataEntity::Full;
    }
    // Saved before the event, so handlers run when the cache already matches. If the clan is gone,
    // no data event follows; SetClan has raised ClanChanged.
    SaveCache();
    if (CurrentClan()) ClanDataChanged().Raise(sections);
}

void ClansController::ApplyFull(const Engine::Json* dictionary, IClanParser& parser) {
    const auto parsed = parser.Parse(dictionary);
    if (!parsed) {
        SetClan(nullptr);
        return;
    }
    const std::string me = MyPlayerInfo::PlayerId();
    // A held record is reused, so those who point to it see the new data. One with an empty id
    // counts as none and is replaced by a new record.
    auto target = clan_ && !clan_->Id().empty()
                      ? clan_
                      : std::make_shared<Clan>(parsed->Id(), parsed->Name(), parsed->CreatorId(), parsed->Limit(),
                                               parsed->Type());
    // Must be read before the copy, which overwrites the member list of the same record.
    const int32_t oldRole = target->RoleOf(me);
    ClanSectionsCopier copier(target);
    copier.CopyFrom(parsed);
    SetClan(target);
    ShowRoleNotice(oldRole, target->RoleOf(me));

    auto& joins = ClansService::Instance().JoinRequests();
    auto& chat = IClanChatStore::Current();
    auto& requests = target->Requests();
    for (auto it = requests.begin(); it != requests.end();) {
        // A request the player has already rejected may still be in the incoming data; it is
        // removed here, together with its chat notice, so that it does not reappear.
        if (!joins.IsRejected(it->id)) {
            ++it;
            continue;
        }
        chat.RemoveJoinRequestsFor(it->id);
        it = requests.erase(it);
    }
    const auto ids = target->MemberIds();
    if (!ids.empty()) Lobby::PlayersInfoService::Instance().RequestPlayers(ids);
    // Comes after the filtering, so rejected requests get no new notice.
    PostJoinRequestNotices();
}

ClanDataEntity ClansController::ApplyDelta(const Engine::Json* dictionary) {
    // A delta needs a clan to change; without one it is ignored.
    if (!clan_) return ClanDataEntity::None;
    const auto sections = DeltaClanParser::Sections(dictionary);
    ClanDataEntity result = ClanDataEntity::None;
    // The sections are joined into one value, so listeners get a single ClanDataChanged for the
    // whole delta.
    for (const auto s : sections) result = result | s;
    ClanDeltaApplier applier(clan_);
    applier.Apply(dictionary, sections);
    SetClan(applier.Clan());
    if (const auto& change = applier.OwnRoleChange()) {
        ShowRoleNotice(change->oldRole, change->newRole);
        PostJoinRequestNotices();
    }
    return result;
}

void ClansController::ShowRoleNotice(int32_t oldRole, int32_t newRole) {
    // Only a change between two known roles is announced; -1 on either side, like an unchanged
    // role, shows nothing.
    if (oldRole == newRole || oldRole == -1 || newRole == -1) return;
    IClansWindow::Current().ShowInfoFormat("key_0654",
                                           ClanMember::ColouredRoleLabel(static_cast<ClanMember::Role>(newRole)));
}

// Handles two steps: from a clan to none and from none to a clan. The same record returns at once,
// so a full update of the held clan raises no ClanUpdated. A different clan while one is current
// changes nothing; it has to be cleared with null first.
void ClansController::SetClan(const std::shared_ptr<Clan>& clan) {
    if (clan == clan_) return;
    if (!clan && CurrentClan()) {
        // Reset before the event, so handlers of ClanChanged already find no current clan.
        clan_.reset();
        if (!Unlocked()) return;
        IClanChatStore::Current().ClearChat();
        if (!cacheLoaded_) return;
        ClanChanged().Raise();
        auto& service = ClansService::Instance();
        service.JoinRequests().ClearRejected();
        service.KickedPlayers().Clear();
        return;
    }
    if (clan && !CurrentClan()) {
        clan_ = clan;
        if (!Unlocked()) return;
        ClansService::Instance().JoinRequests().ClearAsked();
        if (cacheLoaded_) ClanUpdated().Raise();
    }
}

void ClansController::SaveCache() {
    // Without a clan "{}" is written, so a removed clan does not come back from the cache at the
    // next start.
    const std::string text = clan_ && !clan_->Id().empty() ? clan_->ToJson() : std::string("{}");
    // Many updates change nothing that is stored; equal text saves a write.
    if (lastSavedText_ && *lastSavedText_ == text) return;
    const std::string me = MyPlayerInfo::PlayerId();
    if (text != "{}") {
        // Only the player's own clan is kept: one without the player is a view of another clan.
        const auto ids = clan_->MemberIds();
        if (std::find(ids.begin(), ids.end(), me) == ids.end()) return;
    }
    PrefsStorage::Instance().SetString(CacheKey(me), text);
    lastSavedText_ = text;
}

void ClansController::OnMembersInfo() {
    const auto clan = CurrentClan();
    if (!clan || !Lobby::PlayersInfoService::Exists()) return;
    const auto& infos = Lobby::PlayersInfoService::Instance().Infos;
    bool appended = false;
    // Goes over a copy of the member list while the list of loaded members may grow.
    for (const auto& member : clan->MembersCopy()) {
        if (!member || !member->Id) continue;
        const auto it = infos.find(*member->Id);
        if (it == infos.end() || !it->second) continue;
        member->CopyPublicInfo(*it->second);
        auto& loaded = clan->LoadedMembers();
        const bool listed = std::any_of(loaded.begin(), loaded.end(),
                                        [&](const Clan::MemberPtr& m) { return m && m->Id == member->Id; });
        if (!listed) {
            loaded.push_back(member);
            appended = true;
        }
    }
    // Raised once for the whole pass and only if someone was added: with infos for three members,
    // two of them already listed, one is appended and one event follows. Refreshed infos alone
    // raise none.
    if (appended) ClanDataChanged().Raise(ClanDataEntity::Members);
}

void ClansController::PostJoinRequestNotices() {
    const auto clan = CurrentClan();
    if (!clan) return;
    auto& players = Lobby::PlayersInfoService::Instance();
    auto& chat = IClanChatStore::Current();
    std::vector<std::string> unknown;
    // A copy, so the loop does not depend on the clan's list while chat and player service are
    // called.
    const auto requests = clan->Requests();
    for (const auto& request : requests) {
        if (!players.Infos.contains(request.id)) unknown.push_back(request.id);
        chat.ParseMessages(ClanChatLink::JoinRequestNotice(request.id, request.name, request.message, request.time));
    }
    // Players without known info are collected and asked for in one request.
    if (!unknown.empty()) players.RequestPlayers(unknown);
}

// Reports the clan's state at the time of the call, so it must run while the clan is still held.
// The event is sent between BeginChanges and EndChanges, as part of one Clan operation.
void ClansController::SendClanEvent(const std::string& action, const std::string& target) {
    const auto clan = CurrentClan();
    if (!clan) return;
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Clan);
    Analytics::AnalyticsEvents::SendEvent32(Analytics::InhouseAnalytics::Instance(), clan->MembersCount(),
                                            clan->Trophies(), action, RoleName(clan->RoleOf(MyPlayerInfo::PlayerId())),
                                            target, clan->LeaderName());
    sync.EndChanges();
}

void ClansController::RemoveRequest(const std::string& playerId) {
    const auto clan = CurrentClan();
    if (!clan) return;
    auto& requests = clan->Requests();
    const auto it = std::find_if(requests.begin(), requests.end(), [&](const ClanNotice& n) { return n.id == playerId; });
    // Without a matching request the chat is left alone as well.
    if (it == requests.end()) return;
    requests.erase(it);
    IClanChatStore::Current().RemoveJoinRequestsFor(playerId);
}

void ClansController::OnRequestAccepted(const std::string& playerId) {
    const auto clan = CurrentClan();
    if (!clan) return;
    RemoveRequest(playerId);
    const auto ids = clan->MemberIds();
    // The player may already be listed, for example through an earlier update; the request is gone
    // and nothing is added twice.
    if (std::find(ids.begin(), ids.end(), playerId) != ids.end()) return;
    auto member = std::make_shared<ClanMember>(playerId, nullptr);
    // A refused member shows only in the unchanged list size. After a successful add, 11 listed
    // members against a count of 10 raise the count to 11.
    const size_t before = clan->Members().size();
    clan->AddMember(member);
    if (clan->Members().size() == before) return;  // full: refused
    // A count the server reported would stay behind the list.
    if (clan->MembersCount() != static_cast<int32_t>(clan->Members().size()))
        clan->SetMembersCount(clan->MembersCount() + 1);
    auto& chat = IClanChatStore::Current();
    // Needed besides RemoveRequest, which skips the chat when the request was not in the clan's
    // list.
    chat.RemoveJoinRequestsFor(playerId);
    // A full clan can take nobody else: when the member added makes it 50 of 50, all open
    // requests, their notices and the invitations are dropped.
    if (clan->MembersCount() == clan->Limit()) {
        clan->Requests().clear();
        chat.RemoveAllJoinRequests();
        clan->Invites().clear();
    }
    auto& players = Lobby::PlayersInfoService::Instance();
    // If the info is not known yet, OnMembersInfo adds the member to the loaded list once it
    // arrives.
    if (const auto it = players.Infos.find(playerId); it != players.Infos.end() && it->second) {
        member->CopyPublicInfo(*it->second);
        clan->LoadedMembers().push_back(member);
    }
}

// The deleting flag is true only while the clan is being removed, so handlers called during that
// time can tell a deletion from leaving.
void ClansController::OnDeleted() {
    SetDeleting(true);
    if (CurrentClan()) {
        FullStoredClan parser;
        ApplyClanUpdate(nullptr, &parser);
        IClanChatStore::Current().ClearChat();
    }
    SetDeleting(false);
}

void ClansController::OnDeleteFailed() {
    ShowCode(ClanErrorTexts::kOwnFailure);
    // Kept as the game has it: after the first failure neither delete outcome is reacted to.
    if (!deleteHandlersOn_) return;
    ClanDeleteRequest::Deleted().Remove(deletedToken_);
    ClanDeleteRequest::Failed().Remove(deleteFailedToken_);
    deleteHandlersOn_ = false;
}

void ClansController::OnLeft() {
    if (!CurrentClan()) return;
    // Sent first, because SendClanEvent does nothing once the clan is gone.
    SendClanEvent("clan leave", "");
    FullStoredClan parser;
    ApplyClanUpdate(nullptr, &parser);
    IClanChatStore::Current().ClearChat();
}

void ClansController::OnKickRequested(const std::string& playerId) {
    const auto clan = CurrentClan();
    if (!clan) return;
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Clan);
    // Removed before the event is sent, so the reported member count is the one without the kicked
    // player.
    clan->RemoveMember(playerId);
    Analytics::AnalyticsEvents::SendEvent32(Analytics::InhouseAnalytics::Instance(), clan->MembersCount(),
                                            clan->Trophies(), "kick member",
                                            RoleName(clan->RoleOf(MyPlayerInfo::PlayerId())), playerId,
                                            clan->LeaderName());
    sync.EndChanges();
}

void ClansController::OnAccountChanged() {
    // A second account change during the wait ends the earlier routine, so the cache is not loaded
    // once for each.
    if (accountRoutine_) StopCoroutine(accountRoutine_);
    auto& service = ClansService::Instance();
    service.JoinRequests().ClearRejected();
    service.JoinRequests().ClearAsked();
    service.JoinRequests().ClearOutgoing();
    service.KickedPlayers().Clear();
    accountRoutine_ = StartCoroutine(AccountRoutine());
}

Engine::Routine ClansController::AccountRoutine() {
    // Reset directly and not through SetClan, which would raise ClanChanged and clear the chat.
    clan_.reset();
    cacheLoaded_ = false;
    // The remembered text belongs to the former account; left in place, it could make SaveCache
    // skip a needed write.
    lastSavedText_.reset();
    SetDeleting(false);
    while (!AuthSceneController::IsProgressSynchronized()) co_await Engine::NextFrame{};
    // Waits until the progress is synchronised, since loading depends on the new account's player
    // id and level.
    LoadCache();
}

}  // namespace Quillory::Clans
